#pragma once

#include "platform/eksystemsession.h"

// Stands in for the desktop's session manager: counts the requests and ends nothing.
class RecordingSession : public EkSystemSession
{
public:
    bool powerOff() override
    {
        ++powerOffs;
        return true;
    }
    bool terminateSession() override
    {
        ++logOffs;
        return true;
    }
    int powerOffs = 0;
    int logOffs = 0;
};
