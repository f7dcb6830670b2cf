#pragma once

#include <QString>

namespace brevoria {

// The business's logo and header text that every document begins with,
// read afresh from Settings each time.
class HeaderBlock {
public:
    HeaderBlock() = delete;

    // The logo element, a line break and the cleaned header text. Throws
    // DatabaseError when a setting is missing or cannot be read.
    static QString read();
    // The stored header text without its line breaks and document wrapper.
    static QString cleaned(const QString& invoiceTo);
    // The logo element for the stored path (as the file chooser gave it)
    // and size texts.
    static QString logo(const QString& path, const QString& width, const QString& height);
    // The part of the path's file address after "file:", in which no
    // character is special to HTML.
    static QString fileAddress(const QString& path);
};

} // namespace brevoria
