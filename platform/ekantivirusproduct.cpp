#include "platform/ekantivirusproduct.h"

EkAntivirusProduct EkAntivirusProduct::probe()
{
    // The product exists for another system only: there is nothing to look for or to install here.
    return EkAntivirusProduct{};
}

bool EkAntivirusProduct::shouldOffer(bool neverAgain, const EkAntivirusProduct &product, int draw)
{
    return !neverAgain && product.offered && !product.installed && (draw % 2) != 0;
}
