#pragma once

#include <QColor>

// Colours are kept as 0xBBGGRR, blue in the high byte and red in the low
// one: 0xFF0000 is blue.
inline QColor bgr(unsigned value) {
    return QColor::fromRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The program's colours, by name.
enum class DesignColor : unsigned {
    Black = 0x000000,
    White = 0xFFFFFF,
    Grey = 0x808080,
    LightGrey = 0xE0E0E0, // the digits' ground, the tenths, the log file's name
    Red = 0x0000FF,       // low time
    DarkRed = 0x0000C0,
    LightRed = 0x8080FF,
    Yellow = 0x00FFFF, // low time
    LightYellow = 0x80FFFF,
    PaleYellow = 0xC0FFFF,
    Green = 0x00FF00, // "Over"
    LightGreen = 0x80FF80,
    Blue = 0xFF0000, // the left face; links
    LightBlue = 0xFF8080,
    PaleBlue = 0xFFC0C0,
    Cyan = 0xFFFF00,   // the players' names
    Purple = 0xC000C0, // the right face
    Magenta = 0xFF00FF,
    LightMagenta = 0xFF80FF,
};

inline QColor bgr(DesignColor color) {
    return bgr(unsigned(color));
}
