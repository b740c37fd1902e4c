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
    // A warning while laying out what the reader built (a bad size, a cursor out of
    // range) is a finding too.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &mensaje) {
        std::fprintf(stderr, "%s\n", qPrintable(mensaje));
        if (tipo != QtDebugMsg && tipo != QtInfoMsg)
            std::abort();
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
