/*
 * Tests LeerRtf, which parses RTF bytes into a QTextDocument. It reads short inline RTF strings
 * and one file from the test data, then checks the plain text and the character and block formats
 * that result. FormatoEn gives the character format at a spot inside a found fragment, and
 * BloqueCon gives the block format of the first paragraph containing a fragment. Coverage runs
 * from encodings, Unicode and skipped destinations through colours, fonts, sizes, paragraphs and
 * tab stops to malformed, truncated and random input. Twip values show up divided by 15: for
 * example, \li852 becomes 852/15 pixels.
 */
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/LectorRtf.h"

namespace {

QByteArray Fixture(const char *nombre)
{
    // QFINDTESTDATA locates the file under rtf/. An empty array means the file could not be
    // opened, which ningunRecorteNiBasuraFalla checks.
    QFile archivo(QFINDTESTDATA(QString("rtf/") + nombre));
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The format of the character at `desplazamiento` within the n-th occurrence of `fragmento`.
QTextCharFormat FormatoEn(QTextDocument &doc, const QString &fragmento, int ocurrencia = 0,
                          int desplazamiento = 0)
{
    const QString texto = doc.toPlainText();
    qsizetype pos = texto.indexOf(fragmento);
    // Each pass searches from one past the previous hit, so overlapping occurrences count too.
    for (int i = 0; i < ocurrencia && pos >= 0; ++i)
        pos = texto.indexOf(fragmento, pos + 1);
    // A missing fragment yields a default, invalid format, which callers test with isValid().
    if (pos < 0)
        return {};
    QTextCursor cursor(&doc);
    // charFormat() reports the character before the cursor, hence the +1. For a fragment at 4 with
    // offset 2, the cursor goes to 7 and returns the format of character 6.
    cursor.setPosition(int(pos + desplazamiento + 1));
    return cursor.charFormat();
}

QTextBlockFormat BloqueCon(const QTextDocument &doc, const QString &fragmento)
{
    // Returns the block format of the first block containing the fragment, or a default format if
    // no block does.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(fragmento))
            return b.blockFormat();
    return {};
}

} // namespace

class TestLectorRtf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texto_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cp1252 letters and signs")
            << QByteArray(R"({\rtf1\ansi\ansicpg1252 1\'aa \'baC \'c5 \'b1 \'e1\'e9\'ed\'f3\'fa\'f1\'d1\'fc\'bf})")
            << u"1ª ºC Å ± áéíóúñÑü¿"_qs;
        QTest::newRow("cp1252 0x80 to 0x9f")
            << QByteArray(R"({\rtf1 \'80\'85\'93x\'94\'96\'97\'99\'8c\'9f\'8a})") << u"€…“x”–—™ŒŸŠ"_qs;
        // Bytes that have no cp1252 character yield nothing, so only a and b remain.
        QTest::newRow("unassigned cp1252 bytes dropped")
            << QByteArray(R"({\rtf1 a\'81\'8d\'8f\'90\'9db})") << u"ab"_qs;
        // Bytes above 127 written raw, without \', are read the same way as the escaped ones
        // above.
        QTest::newRow("raw bytes above 127") << QByteArray("{\\rtf1 \xe1\x80}") << u"á€"_qs;
        QTest::newRow("unicode, one stand-in") << QByteArray(R"({\rtf1\uc1 \u955?x})") << u"λx"_qs;
        QTest::newRow("unicode, no stand-in") << QByteArray(R"({\rtf1\uc0 \u955 x})") << u"λx"_qs;
        QTest::newRow("unicode, stand-ins as hex")
            << QByteArray(R"({\rtf1\uc2\u8364\'80\'80y})") << u"€y"_qs;
        QTest::newRow("unicode, stand-in ends with group")
            << QByteArray(R"({\rtf1{\uc3\u955}ab})") << u"λab"_qs;
        // A negative value means value+65536, so -10179 reads as 55357. Two halves of a surrogate
        // pair combine into one character, and a lone half becomes U+FFFD.
        QTest::newRow("negative unicode, surrogate pair")
            << QByteArray(R"({\rtf1\u-10179?\u-8704?})") << u"\U0001F600"_qs;
        QTest::newRow("lone surrogate") << QByteArray(R"({\rtf1\u-10179?a})") << u"\uFFFDa"_qs;
        QTest::newRow("block and frame marks dropped")
            << QByteArray(R"({\rtf1 a\u8233?\u13?\u10?\u64976?\u65532?b})") << u"ab"_qs;
        // \- vanishes and \_ becomes U+2011; escaped braces and backslash are literal.
        QTest::newRow("control symbols") << QByteArray(R"({\rtf1 \{a\}\\b\-c\_d})") << u"{a}\\bc\u2011d"_qs;
        QTest::newRow("special characters")
            << QByteArray(R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})")
            << u"—–•‘’“”"_qs;
        QTest::newRow("tab and line") << QByteArray(R"({\rtf1 a\tab b	c\line d})") << u"a\tb\tc\nd"_qs;
        // Raw line ends in the source are ignored, while \par, \line and a backslash before a line
        // end all break the line.
        QTest::newRow("line ends in the source are no text")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << u"abc"_qs;
        // Four \par give "\na\n\nb": the last \par ends b's paragraph without opening an empty
        // one.
        QTest::newRow("paragraphs") << QByteArray(R"({\rtf1\par a\par\par b\par})") << u"\na\n\nb"_qs;
        QTest::newRow("backslash and line end is a paragraph")
            << QByteArray("{\\rtf1 a\\\nb}") << u"a\nb"_qs;
        // Groups marked \* and known non-text groups such as info, stylesheet and header are
        // skipped together with their contents.
        QTest::newRow("skipped destinations")
            << QByteArray(R"({\rtf1{\*\desconocido x}{\info{\title t}{\author a}}{\stylesheet{\s1 Normal;}})"
                          R"({\*\generator g;}{\header cabecera}a})")
            << u"a"_qs;
        // \bin4 takes the four bytes after its space, "}{}{", as data, so those braces do not
        // change nesting. y is kept, and z, which comes after the document closes, is not.
        QTest::newRow("binary data with braces inside a picture")
            << QByteArray(R"({\rtf1 x{\pict\bin4 }{}{}y}z)") << u"xy"_qs;
        QTest::newRow("field result shown, instruction skipped")
            << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt enlace}}})") << u"enlace"_qs;
        // Inside the \fcharset2 font, l reads as λ; once the group ends it is l again.
        QTest::newRow("symbol font")
            << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}a{\f1 l\'b1\'b4}l})")
            << u"aλ±×l"_qs;
        QTest::newRow("hidden text") << QByteArray(R"({\rtf1 a{\v oculto}b})") << u"ab"_qs;
        // Anything before the opening brace or after the final closing brace is dropped.
        QTest::newRow("text outside the document")
            << QByteArray(R"(antes{\rtf1 a}despues)") << u"a"_qs;
    }

    void texto()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QTextDocument doc;
        LeerRtf(rtf, doc);
        QCOMPARE(doc.toPlainText(), texto);
    }

    void reemplazaElContenido()
    {
        QTextDocument doc;
        doc.setPlainText("anterior");
        LeerRtf(R"({\rtf1 nuevo})", doc);
        // The previous text is replaced rather than appended to, leaving one block and no undo
        // history.
        QCOMPARE(doc.toPlainText(), u"nuevo"_qs);
        QCOMPARE(doc.blockCount(), 1);
        QVERIFY(!doc.isUndoAvailable());
    }

    void colores_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("palabra");
        QTest::addColumn<QColor>("color"); // invalid: the automatic colour
        const QByteArray tabla =
            R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;\red128\green128\blue128;})"
            R"(\cf1 rojo \cf2 azul \cf0 auto \cf3 gris \cf9 fuera {\cf2 dentro} tras})";
        QTest::newRow("table index 1") << tabla << "rojo" << QColor(255, 0, 0);
        QTest::newRow("table index 2") << tabla << "azul" << QColor(0, 0, 255);
        // \cf0 points at the empty first entry, so no foreground is set at all.
        QTest::newRow("empty first entry") << tabla << "auto" << QColor();
        QTest::newRow("table index 3") << tabla << "gris" << QColor(128, 128, 128);
        // \cf9 is past the four entries and falls back to automatic. After {\cf2 dentro} closes,
        // that automatic colour returns.
        QTest::newRow("beyond the table") << tabla << "fuera" << QColor();
        QTest::newRow("group colour") << tabla << "dentro" << QColor(0, 0, 255);
        QTest::newRow("colour after the group") << tabla << "tras" << QColor();
        // When the first entry is given, it is a real colour and \cf0 uses it.
        QTest::newRow("first entry given")
            << QByteArray(R"({\rtf1{\colortbl\red0\green128\blue0;}\cf0 verde})") << "verde" << QColor(0, 128, 0);
        // An omitted \red or \blue reads as 0.
        QTest::newRow("missing components are 0")
            << QByteArray(R"({\rtf1{\colortbl;\green200;}\cf1 verde})") << "verde" << QColor(0, 200, 0);
    }

    void colores()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, palabra);
        QFETCH(QColor, color);
        QTextDocument doc;
        LeerRtf(rtf, doc);
        const QTextCharFormat f = FormatoEn(doc, palabra);
        QVERIFY(f.isValid());
        // An automatic colour is checked as the absence of the foreground property, not as black.
        if (color.isValid())
            QCOMPARE(f.foreground().color(), color);
        else
            QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
    }

    void ficha_data()
    {
        QTest::addColumn<QString>("fragmento");
        QTest::addColumn<int>("ocurrencia");
        QTest::addColumn<int>("desplazamiento");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<qreal>("puntos");
        QTest::addColumn<bool>("azul");
        const int normal = QTextCharFormat::AlignNormal;
        const int super = QTextCharFormat::AlignSuperScript;
        QTest::newRow("label") << u"Configuración electrónica"_qs << 0 << 0 << normal << 12.0 << false;
        QTest::newRow("value") << u"[Ar] 3d"_qs << 0 << 0 << normal << 12.0 << true;
        // Offset 2 lands on the 6 of 3d6, the superscripted count; offset 3 is the character after
        // it, back to normal.
        QTest::newRow("electron count") << u"3d6"_qs << 0 << 2 << super << 12.0 << true;
        QTest::newRow("after the count") << u"3d6"_qs << 0 << 3 << normal << 12.0 << true;
        // The charge is also smaller, at 10 points against 12.
        QTest::newRow("ion charge") << u"(+2)"_qs << 0 << 1 << super << 10.0 << true;
        // The third occurrence of Å, the one following the second charge.
        QTest::newRow("after the charge") << u"Å"_qs << 2 << 0 << normal << 12.0 << true;
        QTest::newRow("unit exponent") << u"g-1"_qs << 0 << 1 << super << 12.0 << true;
        QTest::newRow("ordinal in a label") << u"1ª Energía"_qs << 0 << 1 << normal << 12.0 << false;
        QTest::newRow("degree sign of a value") << u"ºC"_qs << 0 << 0 << normal << 12.0 << true;
        QTest::newRow("isotope continuation") << u"58 (0.3)"_qs << 0 << 0 << normal << 12.0 << true;
    }

    void ficha()
    {
        QFETCH(QString, fragmento);
        QFETCH(int, ocurrencia);
        QFETCH(int, desplazamiento);
        QFETCH(int, vertical);
        QFETCH(qreal, puntos);
        QFETCH(bool, azul);
        QTextDocument doc;
        LeerRtf(Fixture("ficha_hierro.rtf"), doc);
        const QTextCharFormat f = FormatoEn(doc, fragmento, ocurrencia, desplazamiento);
        QVERIFY2(f.isValid(), qPrintable(fragmento));
        QCOMPARE(int(f.verticalAlignment()), vertical);
        QCOMPARE(f.fontPointSize(), puntos);
        // Every checked spot must use the same single family; blue marks values as opposed to
        // labels.
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(f.foreground().color() == QColor(0, 0, 255), azul);
    }

    void fichaCompleta()
    {
        QTextDocument doc;
        LeerRtf(Fixture("ficha_hierro.rtf"), doc);
        // Splitting on \n gives one entry per block.
        const QStringList lineas = doc.toPlainText().split('\n');
        // leading empty line, 21 rows, the isotope continuation, two trailing lines
        QCOMPARE(lineas.size(), 25);
        QCOMPARE(lineas.first(), QString());
        QVERIFY(lineas.at(1).startsWith(u" Configuración electrónica "_qs));
        QVERIFY(lineas.at(1).endsWith(u"[Ar] 3d64s2"_qs));
        QVERIFY(lineas.at(9).contains(u"0,76(+2) Å  0,64(+3) Å"_qs));
        QVERIFY(lineas.at(21).startsWith(u" Isótopos "_qs));
        QCOMPARE(lineas.at(22), u"58 (0.3)"_qs);
        // 284/15 is about 18.93 pixels. The indented line's left margin is 852/15, three times
        // that.
        QCOMPARE(doc.defaultTextOption().tabStopDistance(), 284 / 15.0);
        QCOMPARE(BloqueCon(doc, "Densidad").alignment(), Qt::AlignJustify);
        QCOMPARE(BloqueCon(doc, "58 (0.3)").leftMargin(), 852 / 15.0);
        QCOMPARE(BloqueCon(doc, "58 (0.3)").textIndent(), 284 / 15.0);
    }

    void parrafos_data()
    {
        QTest::addColumn<QString>("fragmento");
        QTest::addColumn<int>("alineacion");
        QTest::addColumn<qreal>("izquierda");
        QTest::addColumn<qreal>("primeraLinea");
        QTest::addColumn<qreal>("antes");
        QTest::addColumn<qreal>("despues");
        QTest::addColumn<int>("tipoInterlineado");
        QTest::addColumn<qreal>("interlineado");
        const int simple = QTextBlockFormat::SingleHeight;
        // \qj\li852\fi284 gives justified text with a 56.8 pixel margin and an 18.93 pixel
        // first-line indent.
        QTest::newRow("justified, indents") << "uno" << int(Qt::AlignJustify) << 852 / 15.0 << 284 / 15.0
                                            << 0.0 << 0.0 << simple << 0.0;
        // \sl360\slmult1 is proportional spacing: 360/240 gives 150 percent.
        QTest::newRow("centred, one and a half lines")
            << "dos" << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0 << 0.0
            << int(QTextBlockFormat::ProportionalHeight) << 150.0;
        // \qc and \sl carry over until \pard; \sb90 and \sa180 give 6 and 12 pixels.
        QTest::newRow("kept until pard, spacing") << "tres" << int(Qt::AlignHCenter) << 0.0 << 0.0 << 6.0 << 12.0
                                                  << int(QTextBlockFormat::ProportionalHeight) << 150.0;
        // \pard resets everything. A positive \sl240 without \slmult means at least 16 pixels, and
        // \fi-300 gives -20.
        QTest::newRow("pard, right, at least")
            << "cuatro" << int(Qt::AlignRight) << 0.0 << -20.0 << 0.0 << 0.0
            << int(QTextBlockFormat::MinimumHeight) << 16.0;
        // A negative \sl-300 means exactly 20 pixels. The last paragraph counts even though no
        // \par closes it.
        QTest::newRow("exact, last paragraph without par")
            << "cinco" << int(Qt::AlignLeft) << 0.0 << 0.0 << 0.0 << 0.0
            << int(QTextBlockFormat::FixedHeight) << 20.0;
    }

    void parrafos()
    {
        QFETCH(QString, fragmento);
        QFETCH(int, alineacion);
        QFETCH(qreal, izquierda);
        QFETCH(qreal, primeraLinea);
        QFETCH(qreal, antes);
        QFETCH(qreal, despues);
        QFETCH(int, tipoInterlineado);
        QFETCH(qreal, interlineado);
        QTextDocument doc;
        LeerRtf(R"({\rtf1\pard\qj\li852\fi284 uno\par\pard\qc\sl360\slmult1 dos\par)"
                R"(\sb90\sa180 tres\par\pard\qr\fi-300\sl240 cuatro\par\pard\sl-300 cinco})",
                doc);
        const QTextBlockFormat b = BloqueCon(doc, fragmento);
        QCOMPARE(int(b.alignment()), alineacion);
        QCOMPARE(b.leftMargin(), izquierda);
        QCOMPARE(b.textIndent(), primeraLinea);
        QCOMPARE(b.topMargin(), antes);
        QCOMPARE(b.bottomMargin(), despues);
        QCOMPARE(b.lineHeightType(), tipoInterlineado);
        // Line height is compared only for non-single spacing, since single spacing has no height
        // value to check.
        if (tipoInterlineado != QTextBlockFormat::SingleHeight)
            QCOMPARE(b.lineHeight(), interlineado);
    }

    // \tx stops stay with the paragraphs until \pard; the text after a \tab starts at the stop.
    void tabuladores()
    {
        QTextDocument doc;
        // With a zero margin, cursor x positions equal tab positions directly.
        doc.setDocumentMargin(0);
        LeerRtf(R"({\rtf1\deftab284\pard\tx1440\tx2880 a\tab b\par largo largo largo\tab c\par)"
                R"(\pard sin\tab d})",
                doc);
        doc.setTextWidth(600);
        // Laying the document out creates the line layouts that lineAt() reads below.
        doc.size(); // lays the document out
        // \tx1440 and \tx2880 become left tabs at 1440/15 = 96 and 2880/15 = 192 pixels.
        const QList<QTextOption::Tab> topes{QTextOption::Tab(96, QTextOption::LeftTab),
                                            QTextOption::Tab(192, QTextOption::LeftTab)};
        QCOMPARE(BloqueCon(doc, "a\tb").tabPositions(), topes);
        QCOMPARE(BloqueCon(doc, "largo\tc").tabPositions(), topes);
        QVERIFY(BloqueCon(doc, "sin\td").tabPositions().isEmpty());
        // Gives the x of the character at a position within a block's first line; position 2 in
        // "a\tb" is b.
        const auto inicio = [&](int bloque, int posicion) {
            const QTextBlock b = doc.findBlockByNumber(bloque);
            return b.layout()->lineAt(0).cursorToX(posicion);
        };
        QCOMPARE(inicio(0, 2), 96.0);
        QCOMPARE(inicio(1, 18), 192.0); // past the first stop, at the second
        const qreal paso = 284 / 15.0;   // the default stops
        // Without \tx the default stops every 284/15 pixels apply, so d's x must be a multiple of
        // that step and lie before 96.
        const qreal sin = inicio(2, 4);
        QVERIFY(sin > 0 && sin < 96);
        QVERIFY(qAbs(sin - qRound(sin / paso) * paso) < 0.1);
    }

    void parrafoVacioTomaSuTamano()
    {
        QTextDocument doc;
        // The trailing \par adds no third block. The empty first block keeps \fs16, which is 8
        // points, rather than the \fs20 that follows.
        LeerRtf(R"({\rtf1\fs16\par\fs20 texto\par})", doc);
        QCOMPARE(doc.blockCount(), 2);
        QCOMPARE(doc.begin().charFormat().fontPointSize(), 8.0);
    }

    void caracteres_data()
    {
        QTest::addColumn<QString>("palabra");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<qreal>("puntos");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<bool>("cursiva");
        QTest::addColumn<bool>("subrayado");
        // \deff1 makes font 1 the default, both for text before any \f and after \plain.
        QTest::newRow("default font") << "normal" << "Arial" << 12.0 << false << false << false;
        QTest::newRow("font 0") << "times" << "Times New Roman" << 12.0 << false << false << false;
        QTest::newRow("bold") << "negrita" << "Times New Roman" << 12.0 << true << false << false;
        QTest::newRow("b0 then italic") << "cursiva" << "Times New Roman" << 12.0 << false << true << false;
        QTest::newRow("underline") << "raya" << "Times New Roman" << 12.0 << false << false << true;
        QTest::newRow("ulnone") << "sinraya" << "Times New Roman" << 11.0 << false << false << false;
        // \plain drops bold and returns to the default font at 12 points.
        QTest::newRow("plain") << "llano" << "Arial" << 12.0 << false << false << false;
        // A font name without a ; is taken up to the close of its group.
        QTest::newRow("name without semicolon") << "tercera" << "Courier New" << 10.0 << false << false << false;
    }

    void caracteres()
    {
        QFETCH(QString, palabra);
        QFETCH(QString, familia);
        QFETCH(qreal, puntos);
        QFETCH(bool, negrita);
        QFETCH(bool, cursiva);
        QFETCH(bool, subrayado);
        QTextDocument doc;
        LeerRtf(R"({\rtf1\deff1{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;})"
                R"({\f1\fswiss{\*\panose 020b0604020202020204}Arial;}{\f2\fmodern Courier New}})"
                R"(normal \f0 times \b negrita \b0\i cursiva \i0\ul raya \fs22\ulnone sinraya )"
                R"(\b\plain llano \f2\fs20 tercera})",
                doc);
        const QTextCharFormat f = FormatoEn(doc, palabra);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{familia});
        QCOMPARE(f.fontPointSize(), puntos);
        QCOMPARE(f.fontWeight() == QFont::Bold, negrita);
        QCOMPARE(f.fontItalic(), cursiva);
        QCOMPARE(f.fontUnderline(), subrayado);
    }

    void tamanos_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<qreal>("puntos");
        // \fs counts half points, so \fs21 is 10.5; with no \fs at all the size is 12.
        QTest::newRow("default") << QByteArray(R"({\rtf1 a})") << 12.0;
        QTest::newRow("half points") << QByteArray(R"({\rtf1\fs21 a})") << 10.5;
        // A zero or negative size is ignored and the previous 10 points remain.
        QTest::newRow("zero ignored") << QByteArray(R"({\rtf1\fs20\fs0 a})") << 10.0;
        QTest::newRow("negative ignored") << QByteArray(R"({\rtf1\fs20\fs-8 a})") << 10.0;
        // \fs1 would be half a point; the expected result is 2 points.
        QTest::newRow("tiny") << QByteArray(R"({\rtf1\fs1\super a})") << 2.0;
        // Very large values are held at 1638 points.
        QTest::newRow("huge") << QByteArray(R"({\rtf1\fs99999999 a})") << 1638.0;
    }

    void tamanos()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(qreal, puntos);
        QTextDocument doc;
        LeerRtf(rtf, doc);
        QCOMPARE(FormatoEn(doc, "a").fontPointSize(), puntos);
    }

    void posicionVertical_data()
    {
        QTest::addColumn<QString>("palabra");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<qreal>("desplazamiento");
        QTest::newRow("sub") << "bajo" << int(QTextCharFormat::AlignSubScript) << 0.0;
        QTest::newRow("nosupersub") << "base" << int(QTextCharFormat::AlignNormal) << 0.0;
        QTest::newRow("up, half points of the size") << "arriba" << int(QTextCharFormat::AlignNormal) << 25.0;
        QTest::newRow("dn") << "abajo" << int(QTextCharFormat::AlignNormal) << -25.0;
        // A \super set inside {} ends with its group, so fin is normal.
        QTest::newRow("super ends with its group") << "fin" << int(QTextCharFormat::AlignNormal) << 0.0;
    }

    void posicionVertical()
    {
        QFETCH(QString, palabra);
        QFETCH(int, vertical);
        QFETCH(qreal, desplazamiento);
        QTextDocument doc;
        LeerRtf(R"({\rtf1\fs24\sub bajo\nosupersub base \up6 arriba\up0 \dn6 abajo\dn0 {\super x}fin})", doc);
        const QTextCharFormat f = FormatoEn(doc, palabra);
        QCOMPARE(int(f.verticalAlignment()), vertical);
        QCOMPARE(f.baselineOffset(), desplazamiento);
    }

    void malformado_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << QByteArray() << QString();
        // An unclosed group still yields its text.
        QTest::newRow("unclosed group") << QByteArray(R"({\rtf1 abc)") << u"abc"_qs;
        // Text after the document's group closes is dropped, however many extra braces come first.
        QTest::newRow("closed too often") << QByteArray(R"({\rtf1 a}}}}b)") << u"a"_qs;
        QTest::newRow("closed before opened") << QByteArray(R"(}}{\rtf1 a})") << u"a"_qs;
        // A truncated or non-hex \' escape is dropped; in the bad case the letters after it are
        // read as text.
        QTest::newRow("truncated hex") << QByteArray(R"({\rtf1 a\'4)") << u"a"_qs;
        QTest::newRow("bad hex") << QByteArray(R"({\rtf1 a\'zzb})") << u"azzb"_qs;
        QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 a\\") << u"a"_qs;
        QTest::newRow("huge numbers")
            << QByteArray(R"({\rtf1\fs99999999999999999999 \f-99999999999\cf4294967296\li99999999999 )"
                          R"(\sl-2147483648\uc99999999\u99999999999?a\u-99999 b})")
            << u"\uFFFD\uFFFD"_qs;
        // A \bin length past the end consumes the rest of the input. A negative length reads no
        // data, so xyz stays as text.
        QTest::newRow("huge binary length") << QByteArray(R"({\rtf1 a\bin99999999999 xyz})") << u"a"_qs;
        QTest::newRow("negative binary length") << QByteArray(R"({\rtf1 a\bin-5 xyz})") << u"axyz"_qs;
        QTest::newRow("long control word")
            << QByteArray("{\\rtf1 \\" + QByteArray(10000, 'a') + " b}") << u"b"_qs;
        // Even 100000 nested groups must still give xy.
        QTest::newRow("deep nesting")
            << QByteArray("{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}")
            << u"xy"_qs;
        QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 10) << u"ab"_qs;
        // Input cut off inside the font table yields no text at all.
        QTest::newRow("unclosed font table") << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;})") << QString();
    }

    void malformado()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QTextDocument doc;
        LeerRtf(rtf, doc);
        QCOMPARE(doc.toPlainText(), texto);
    }

    void profundidadLimitadaRecuperaElFormato()
    {
        QByteArray rtf = "{\\rtf1 ";
        // Each of the 1000 nested groups turns bold on and sets \fs, from 2 up to 1001.
        for (int i = 0; i < 1000; ++i)
            rtf += "{\\b\\fs" + QByteArray::number(i + 2) + " ";
        rtf += "x" + QByteArray(1000, '}') + "y}";
        QTextDocument doc;
        LeerRtf(rtf, doc);
        QCOMPARE(doc.toPlainText(), u"xy"_qs);
        // x sits inside every group, so it is bold. After the 1000 closing braces, y is back to
        // normal weight at the 12 point default.
        QCOMPARE(FormatoEn(doc, "x").fontWeight(), int(QFont::Bold));
        QCOMPARE(FormatoEn(doc, "y").fontWeight(), int(QFont::Normal));
        QCOMPARE(FormatoEn(doc, "y").fontPointSize(), 12.0);
    }

    void ningunRecorteNiBasuraFalla()
    {
        const QByteArray ficha = Fixture("ficha_hierro.rtf");
        QVERIFY(!ficha.isEmpty());
        QTextDocument doc;
        // Every prefix, from empty to the whole file, goes into one reused document. After the
        // last prefix, which is the full file, the text must match a fresh read, so nothing from
        // earlier reads may linger.
        for (qsizetype n = 0; n <= ficha.size(); ++n)
            LeerRtf(ficha.left(n), doc);
        QCOMPARE(doc.toPlainText(), [&] { QTextDocument d; LeerRtf(ficha, d); return d.toPlainText(); }());
        quint32 semilla = 12345;
        for (int vuelta = 0; vuelta < 200; ++vuelta) {
            QByteArray basura;
            for (int i = 0; i < 512; ++i) {
                // A fixed-seed linear congruential step makes the garbage the same on every run.
                semilla = semilla * 1103515245u + 12345u;
                const char alfabeto[] = "{}\\'0123456789abfsuparbinlq -*;";
                // About one time in three a raw byte is used; otherwise an alphabet index is
                // taken, with the -1 excluding the terminating NUL.
                basura += (semilla >> 24) % 3 == 0 ? char(semilla >> 16)
                                                   : alfabeto[(semilla >> 16) % (sizeof alfabeto - 1)];
            }
            // Only finishing matters here; no result is compared.
            LeerRtf("{\\rtf1 " + basura, doc);
        }
    }
};

QTEST_MAIN(TestLectorRtf)
#include "test_lectorrtf.moc"
