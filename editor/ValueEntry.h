// Typed values of the product editor: the tolerant number reader, the waveform words and the conversion of
// a number in display units back to a normalised parameter value.
#pragma once

#include <cstddef>
#include <cstdint>

// The work buffer of one entry: the field's text is cut after kValueEntryMaxChars characters, and the edits
// can at most triple that length (one letter becomes "-10"), which the buffer holds with room to spare.
inline constexpr size_t kValueEntryBufferSize = 256;
inline constexpr size_t kValueEntryMaxChars = 64;

// A text with more digits than this is refused: no value of the editor needs more, and the limit keeps the
// digit accumulator far from overflow.
inline constexpr int kValueEntryMaxDigits = 32;

// Edit tags of the two number fields over the delay read-out.
inline constexpr int32_t kDelayTextEditTag = 98;
inline constexpr int32_t kTempoTextEditTag = 99;

// Copies at most kValueEntryMaxChars characters of text into buffer (kValueEntryBufferSize bytes), zero ended.
void copyEntryText(const char* text, char* buffer);

// Replaces every occurrence of find in text (a zero-ended text in a buffer of capacity bytes) by with,
// searching on after each inserted text so it is never searched again. A replacement that would not fit
// is not made. Returns the number of replacements.
int32_t replaceAll(char* text, size_t capacity, const char* find, const char* with);

// Replaces the waveform words ("env", "sin", "sqr" and their spellings) by the numbers they stand for.
void replaceWaveformWords(char* text, size_t capacity);

// Reads a number in display units from text (edited in place; buffer of kValueEntryBufferSize bytes).
// Accepts "5,5", "+7", "2k5", "2.5k", "5m", "1 000" and the like; refuses anything else, texts with more
// than kValueEntryMaxDigits digits and non-finite results. Independent of the process locale.
bool parseNumericText(char* text, double* out);

// What a typed number sends: the parameter id and its normalised value.
struct QelEnteredValue {
    int32_t id;
    double value;
};

// Converts number x (display units) typed into the value box of knob tag, or into the number field of
// tag 98 (delay, ms) or 99 (tempo, BPM), into the value to send. False when x is out of the accepted range
// or the tag takes no typed values. x2Factor and vcoFactor scale the delay field's range.
bool convertEnteredNumber(int32_t tag, double x, double x2Factor, double vcoFactor, QelEnteredValue* out);

// The whole entry: copy and cut, waveform words for tag 29, parse, convert.
bool evaluateValueEntry(int32_t tag, const char* text, double x2Factor, double vcoFactor, QelEnteredValue* out);
