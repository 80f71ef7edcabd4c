#include "core/engine/bt/ekaddressfromstring.h"

libtorrent::address_v4 addressFromString(const QByteArray &text)
{
    boost::system::error_code ignored;
    const libtorrent::address_v4 address = boost::asio::ip::make_address_v4(text.constData(), ignored);
    return ignored ? libtorrent::address_v4() : address;
}
