/*
 * Checks and reads PDF files through the command-line tools pdfinfo, pdftotext and pdftoppm, all
 * started by runTool with a one-minute limit. A null text from runTool marks failure, so callers
 * test isNull rather than isEmpty. keepPdfWithPicture copies the file into the screenshot folder
 * before rendering its first page there.
 */
#include "pdffiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vgrtest {

namespace {

// Runs a tool with an argument list; its standard output, or a null text
// when it did not finish successfully.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Output that comes back null is turned into a non-null empty text, so a successful run with
    // no output stays distinct from failure.
    return output.isNull() ? QStringLiteral("") : output;
}

} // namespace

bool isCompletePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    // The whole file is read, and trimmed strips trailing line ends before the end marker is
    // checked.
    return content.startsWith("%PDF-") && content.trimmed().endsWith("%%EOF");
}

int pdfPageCount(const QString &path)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), { path });
    // The multiline anchor finds the "Pages:" line at the start of any line. A failed run gives a
    // null text, hence no match and -1.
    const QRegularExpressionMatch match = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                                              .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString &path)
{
    return runTool(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
}

QImage pdfFirstPage(const QString &path)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes page 1 to prefix plus ".png". The image is loaded before
    // the temporary folder is removed on return.
    if (runTool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), path, prefix })
            .isNull())
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

QString keepPdfWithPicture(const QString &path, const QString &name)
{
    QDir folder(QString::fromUtf8(VGR_SCREENSHOT_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    const QString pdfCopy = folder.absoluteFilePath(name + QStringLiteral(".pdf"));
    QFile::remove(pdfCopy);
    if (!QFile::copy(path, pdfCopy))
        return QString();
    const QString prefix = folder.absoluteFilePath(name);
    // No -r is passed here, so the tool's default resolution applies, unlike the 72 used in
    // pdfFirstPage.
    if (runTool(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdfCopy, prefix })
            .isNull())
        return QString();
    const QString png = prefix + QStringLiteral(".png");
    return QFile::exists(png) ? png : QString();
}

} // namespace vgrtest
