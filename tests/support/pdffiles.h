#ifndef PDFFILES_H
#define PDFFILES_H

#include <QImage>
#include <QString>
#include <QStringList>

// PDF files as a reader sees them, through the PDF text and picture tools.
namespace vgrtest {

// True when the file starts with "%PDF-" and ends with "%%EOF" (trailing
// line ends allowed).
bool isCompletePdf(const QString &path);
// The number of pages, -1 when the file cannot be read.
int pdfPageCount(const QString &path);
// The text of every page, in reading order; empty when it cannot be read.
QString pdfText(const QString &path);
// The first page rendered at 72 dots per inch; null when it cannot be read.
QImage pdfFirstPage(const QString &path);
// Copies the PDF into the folder "tests/screenshots" of the build tree as
// <name>.pdf and renders its first page there as <name>.png; returns the
// PNG path, empty when either step failed.
QString keepPdfWithPicture(const QString &path, const QString &name);

} // namespace vgrtest

#endif // PDFFILES_H
