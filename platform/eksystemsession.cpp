/*
 * Serves the installed replacement from an atomic pointer, else a shared default.
 */
#include "platform/eksystemsession.h"

#include "platform/eklogindsession.h"

#include <atomic>

namespace {
std::atomic<EkSystemSession *> g_installed{nullptr};
}

EkSystemSession *EkSystemSession::current()
{
    if (EkSystemSession *installed = g_installed.load())
        return installed;
    // Constructed when first needed, so a replacement installed beforehand avoids it.
    static EkLogindSession logind;
    return &logind;
}

void EkSystemSession::setCurrent(EkSystemSession *session)
{
    g_installed.store(session);
}
