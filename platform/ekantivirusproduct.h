#pragma once

// The outside antivirus product that a completion may offer to install. The answer is the
// platform's: where the product does not exist, it is neither installed nor offered.
struct EkAntivirusProduct
{
    bool installed = false;
    bool offered = false;

    static EkAntivirusProduct probe();

    // Whether a completion brings the offer forward: the user has not declined it for good, the
    // product is offered and not installed, and the draw is odd (about every second completion).
    static bool shouldOffer(bool neverAgain, const EkAntivirusProduct &product, int draw);
};
