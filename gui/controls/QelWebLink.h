// Opening a web page in the user's browser, for the link button, the About page and the designer photo.
#pragma once

// The maker's web address, opened when no address is given.
inline constexpr const char* kMakerWebAddress = "https://kelvorn.example";

// Hands url (at most 511 characters; null: the maker's address) to the desktop's opener; the result is
// ignored and nothing is reported.
void openWebLink(const char* url);

// What openWebLink calls; tests install their own so that no browser starts. Null restores the desktop's.
using QelWebLinkOpener = void (*)(const char* url);
void setWebLinkOpener(QelWebLinkOpener opener);
