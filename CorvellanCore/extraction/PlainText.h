#pragma once

#include <QString>
#include <QStringView>

// Small clean-ups shared by the text extractors.
namespace PlainText {

// Every run of three or more line feeds becomes two (one blank line); linear time.
QString collapsingBlankLines(QStringView text);

} // namespace PlainText
