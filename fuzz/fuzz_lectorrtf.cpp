// Feeds arbitrary bytes to the RTF reader and lays out what it built.
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/LectorRtf.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QGuiApplication app(argc, *argv);
    // Qt's complaints about a misused text or font call (a size of 0, a cursor out of
    // range) are findings too; notes of the font database about fallback fonts are not.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &mensaje) {
        if (tipo != QtDebugMsg && tipo != QtInfoMsg
            && (mensaje.startsWith(QLatin1String("QText")) || mensaje.startsWith(QLatin1String("QFont::")))) {
            std::fprintf(stderr, "%s\n", qPrintable(mensaje));
            std::abort();
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QTextDocument documento;
    LeerRtf(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), documento);
    documento.setTextWidth(330);
    documento.documentLayout()->documentSize();
    documento.toPlainText();
    return 0;
}
