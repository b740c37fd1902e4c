// The stored element data sheets, read as RTF text.

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTest>

namespace {

// The symbols from H to Mt, in the order the data rows use. valores_data takes the six from index
// 103 onward, Rf to Mt.
const QStringList simbolos = QStringLiteral(
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se "
    "Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy "
    "Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf "
    "Es Fm Md No Lr Rf Db Sg Bh Hs Mt").split(QLatin1Char(' '));

// The 21 standard labels in sheet order. filasYEtiquetas edits a copy at indexes 2–4 and 9–11 for
// H, He and P.
const QStringList etiquetas = {
    QStringLiteral("Configuración electrónica"), QStringLiteral("Estados de oxidación"),
    QStringLiteral("Punto de fusión"), QStringLiteral("Punto de ebullición"),
    QStringLiteral("Densidad"), QStringLiteral("Electronegatividad"),
    QStringLiteral("Radio atómico"), QStringLiteral("Radio covalente"),
    QStringLiteral("Radio iónico"), QStringLiteral("1ª Energía de ionización"),
    QStringLiteral("2ª Energía de ionización"), QStringLiteral("3ª Energía de ionización"),
    QStringLiteral("Calor de atomización"), QStringLiteral("Calor de fusión"),
    QStringLiteral("Calor de vaporización"), QStringLiteral("Calor específico"),
    QStringLiteral("Conductividad térmica"), QStringLiteral("Conductancia eléctrica"),
    QStringLiteral("Estructura cristalina"), QStringLiteral("Propiedades ácido-base"),
    QStringLiteral("Isótopos"),
};

QByteArray documento(const QString &simbolo)
{
    // Each sheet is the resource named by its symbol. A file that cannot be opened gives an empty
    // array, which hoja reports as missing.
    QFile archivo(QStringLiteral(":/Textos/Texto%1.rtf").arg(simbolo));
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    // Raw bytes; every later use reads them as Latin-1, so each byte becomes one character.
    return archivo.readAll();
}

// One row of a sheet: the label and the value with "^{…}" for a superscript and "~{…}" for a
// 10-point superscript.
struct Fila
{
    QString etiqueta;
    QString valor;
};

// Plain text of a run of RTF: hex escapes decoded, superscript groups in the notation above.
QString texto(QString rtf)
{
    // The opening of a superscript group becomes "~{" or "^{", and its closing brace stays. For
    // example, "1s{\super 1}" becomes "1s^{1}".
    rtf.replace(QStringLiteral("{\\super\\fs20 "), QStringLiteral("~{"));
    rtf.replace(QStringLiteral("{\\super "), QStringLiteral("^{"));
    // An escape is a backslash, a quote and two lowercase hex digits.
    static const QRegularExpression hexadecimal(QStringLiteral("\\\\'([0-9a-f]{2})"));
    QString resultado;
    qsizetype desde = 0;
    // Text between escapes is copied as is, and each escape becomes the character with that code.
    // For example, "\'c5" becomes Å. This is right because hoja allows only escapes from 0xa0 up,
    // where cp1252 and Latin-1 agree.
    for (const QRegularExpressionMatch &m : hexadecimal.globalMatch(rtf)) {
        resultado += rtf.mid(desde, m.capturedStart() - desde);
        resultado += QChar(m.captured(1).toUShort(nullptr, 16));
        desde = m.capturedEnd();
    }
    // The text after the last escape, or the whole run if there was none.
    return resultado + rtf.mid(desde);
}

// The rows of a sheet (a blank, the label, one tab, the value), the isotope continuation joined
// to the last one.
QList<Fila> filas(const QByteArray &rtf)
{
    // A paragraph ends at the \par control word only when no letter follows, so \pard does not
    // split. The whitespace after it is dropped.
    static const QRegularExpression finParrafo(QStringLiteral("\\\\par(?![a-z])\\s*"));
    // A row is "\cf0", two spaces, the label, then "\tab\cf1 " and the value. cf1 is the blue
    // entry of the colour table.
    static const QRegularExpression fila(QStringLiteral("^\\\\cf0  (.*)\\\\tab\\\\cf1 (.*)$"));
    // A continuation resets the paragraph with left and first-line indents. Its text is joined to
    // the previous row's value with one space.
    static const QRegularExpression continuacion(
        QStringLiteral("^\\\\pard\\\\nowidctlpar\\\\li(\\d+)\\\\fi(\\d+)\\\\qj\\\\cf1 (.+)$"));
    QList<Fila> resultado;
    for (const QString &parrafo : QString::fromLatin1(rtf).split(finParrafo)) {
        const QRegularExpressionMatch m = fila.match(parrafo);
        const QRegularExpressionMatch c = continuacion.match(parrafo);
        if (m.hasMatch())
            resultado.append({texto(m.captured(1)), texto(m.captured(2))});
        else if (c.hasMatch() && !resultado.isEmpty())
            resultado.last().valor += QLatin1Char(' ') + texto(c.captured(3));
    }
    return resultado;
}

// Counts a control word only where no lowercase letter follows, so "par" does not count "pard".
int cuenta(const QByteArray &rtf, const char *palabra)
{
    return int(QString::fromLatin1(rtf).count(
        QRegularExpression(QStringLiteral("\\\\%1(?![a-z])").arg(QLatin1String(palabra)))));
}

} // namespace

class TestTextos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hoja_data()
    {
        QTest::addColumn<QString>("simbolo");
        // One data row per symbol, named by the symbol.
        for (const QString &simbolo : simbolos)
            QTest::newRow(qPrintable(simbolo)) << simbolo;
    }

    // Header, one font, black and blue, 12-point text, plain ASCII with cp1252 escapes.
    void hoja()
    {
        QFETCH(QString, simbolo);
        const QByteArray rtf = documento(simbolo);
        QVERIFY2(!rtf.isEmpty(), "falta el documento");
        // The header must match byte for byte, including the single font entry.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab284\\deflang3082"
                               "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}"));
        QVERIFY(rtf.contains("{\\colortbl ;\\red0\\green0\\blue255;}"));
        // \fs24 is given in half-points, so the text is 12 points.
        QVERIFY(rtf.contains("\\fs24"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        // The counts of opening and closing braces must be equal.
        QCOMPARE(rtf.count('{'), rtf.count('}'));
        // Every byte must be ASCII; other characters may appear only as escapes.
        for (char c : rtf)
            QVERIFY2(static_cast<unsigned char>(c) < 128, "carácter sin escapar");
        QVERIFY(!QString::fromLatin1(rtf).contains(QRegularExpression(QStringLiteral("\\\\u-?\\d"))));
        static const QRegularExpression escape(QStringLiteral("\\\\'([0-9a-f]{2})"));
        for (const QRegularExpressionMatch &m : escape.globalMatch(QString::fromLatin1(rtf)))
            QVERIFY2(m.captured(1).toUShort(nullptr, 16) >= 0xa0, "escape fuera de Latin-1");
    }

    void filasYEtiquetas_data()
    {
        // Reuses the one-row-per-symbol data.
        hoja_data();
    }

    // 19 rows for H, 20 for He, 21 for the rest, with the standard labels but for H, He and P;
    // one empty paragraph before the rows and one after.
    void filasYEtiquetas()
    {
        QFETCH(QString, simbolo);
        const QByteArray rtf = documento(simbolo);
        QStringList esperadas = etiquetas;
        if (simbolo == QLatin1String("H")) {
            // H has one ionization label, with the 2ª and 3ª labels removed, which leaves 19. He
            // keeps 1ª and 2ª for 20, with its first label spelled as stored.
            esperadas[4] = QStringLiteral("Densidad a -252,7 ºC");
            esperadas[9] = QStringLiteral("Energía de ionización");
            esperadas.remove(10, 2);
        } else if (simbolo == QLatin1String("He")) {
            esperadas[4] = QStringLiteral("Densidad a -268,93 ºC");
            esperadas[9] = QStringLiteral("1 ªEnergía de ionización");
            esperadas.remove(11);
        } else if (simbolo == QLatin1String("P")) {
            esperadas[2] = QStringLiteral("Punto de fusión (b)");
            esperadas[3] = QStringLiteral("Punto de ebullición  (b)");
            esperadas[4] = QStringLiteral("Densidad  (b)");
        }
        QStringList halladas;
        for (const Fila &fila : filas(rtf))
            halladas << fila.etiqueta;
        QCOMPARE(halladas, esperadas);
        // Exactly one \tab per row.
        QCOMPARE(cuenta(rtf, "tab"), esperadas.size());
        const int continuaciones = cuenta(rtf, "li");
        QVERIFY(continuaciones <= 1);
        // Paragraph ends are the rows, plus at most one continuation, plus the two empty
        // paragraphs. For example, 21 rows with one continuation give 24.
        QCOMPARE(cuenta(rtf, "par"), esperadas.size() + continuaciones + 2);
    }

    void valores_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("H") << QStringLiteral("H") << QStringList{
            "1s^{1}", "-1, +1", "-259,2 ºC,  13,95 K", "-252,7 ºC,  20,45 K", "0,071 g/ml", "2,1",
            "0,78 Å", "0,32 Å", "2,08~{(-1)} Å", "1310,2 kJ/mol", "216 kJ/mol", "0,0586 kJ/mol",
            "0,4581 kJ/mol", "14,3 J g^{-1} K^{-1}", "0,182 W m^{-1} K^{-1}", "--", "hexagonal",
            "anfótero", "1 (99.98), 2 (0.02)"};
        QTest::newRow("Fe") << QStringLiteral("Fe") << QStringList{
            "[Ar] 3d^{6}4s^{2}", "+2  +3", "1536 ºC,  1809 K", "2750 ºC,  3023 K", "7,87 g/ml",
            "1,8", "1,26 Å", "1,17 Å", "0,76~{(+2)} Å  0,64~{(+3)} Å", "761,5 kJ/mol",
            "1562 kJ/mol", "2957,5 kJ/mol", "414 kJ/mol", "15,4 kJ/mol", "354 kJ/mol",
            "0,45  J g^{-1} K^{-1}", "80,2 W m^{-1} K^{-1}", "0,10 microohmios^{-1}",
            "cúbica centrada en el interior", "anfotérico", "54 (5.8), 56 (91.7), 57 (2.1), 58 (0.3)"};
        QTest::newRow("U") << QStringLiteral("U") << QStringList{
            "[Rn] 5f^{3 }6d^{1 }7s^{2}", "+3   +4   +5   +6", "1132 ºC, 1405 K", "3818 ºC, 4091 K",
            "19,07 g/ml", "1,7", "1,38 Å", "1,42 Å", "1,10~{(+3)} Å   0,97~{(+4)} Å", "597,6 kJ/mol",
            "--", "--", "535,4 kJ/mol", "15,5 kJ/mol", "422,6 kJ/mol", "0,12 J g^{-1} K^{-1}",
            "27 W m^{-1} K^{-1}", "0,034 microohmios^{-1}", "ortorrómbica", "anfotérico",
            "234 (0.006), 235 (0.72), 238 (99.27)"};
        // Twenty empty values follow the configuration for Rf to Mt. capas gives 6d^{2} for Rf up
        // to 6d^{7} for Mt.
        const QStringList vacios(20);
        const char *capas[] = {"2", "3", "4", "5", "6", "7"};
        for (int i = 0; i < 6; ++i) {
            const QString simbolo = simbolos[103 + i];
            QTest::newRow(qPrintable(simbolo)) << simbolo
                << QStringList{QStringLiteral("[Rn] 5f^{14}6d^{%1}7s^{2}").arg(QLatin1String(capas[i]))}
                       + vacios;
        }
    }

    // The values of these sheets, exactly; Rf to Mt carry only the configuration. H's atomic
    // radius (metallic, coordination 12) and U's thermal conductivity come from the element data.
    void valores()
    {
        QFETCH(QString, simbolo);
        QFETCH(QStringList, valores);
        QStringList hallados;
        // Values come in row order, with any continuation already joined to the isotopes.
        for (const Fila &fila : filas(documento(simbolo)))
            hallados << fila.valor;
        QCOMPARE(hallados, valores);
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("simbolo");
        QTest::addColumn<QByteArray>("escrito");
        // The expected bytes as stored in the sheet: each character named by the row appears as
        // its escape.
        QTest::newRow("ºC") << QStringLiteral("Fe") << QByteArray("1536 \\'baC,  1809 K");
        QTest::newRow("Å") << QStringLiteral("Fe") << QByteArray("1,26 \\'c5");
        QTest::newRow("ª") << QStringLiteral("Fe") << QByteArray("2\\'aa Energ\\'eda de ionizaci\\'f3n");
        QTest::newRow("±") << QStringLiteral("C") << QByteArray("\\'b14");
        QTest::newRow("ú") << QStringLiteral("Fe") << QByteArray("c\\'fabica centrada");
    }

    // Characters above 127 as cp1252 hex escapes.
    void escapes()
    {
        QFETCH(QString, simbolo);
        QFETCH(QByteArray, escrito);
        QVERIFY(documento(simbolo).contains(escrito));
    }

    void columnaDeValores_data()
    {
        hoja_data();
    }

    // The rows' paragraphs carry one tab stop, the value column, and every label ends at least a
    // blank short of it in the font the sheets are shown in, so that each row's tab reaches it.
    void columnaDeValores()
    {
        QFETCH(QString, simbolo);
        const QByteArray rtf = documento(simbolo);
        // Exactly one \tx tab stop in the whole sheet.
        QCOMPARE(cuenta(rtf, "tx"), 1);
        static const QRegularExpression tope(
            QStringLiteral("^\\\\viewkind4\\\\uc1\\\\pard\\\\nowidctlpar\\\\qj\\\\tx(\\d+)\\\\"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = tope.match(QString::fromLatin1(rtf));
        QVERIFY(m.hasMatch());
        // Twips divided by 15 give pixels at 96 per inch, since there are 1440 twips to an inch.
        const qreal columna = m.captured(1).toInt() / 15.0;
        QFont fuente(QStringLiteral("Liberation Serif"));
        // 12 points, the size the header's \fs24 gives the text.
        fuente.setPointSize(12);
        const QFontMetricsF medida(fuente);
        const qreal blanco = medida.horizontalAdvance(QLatin1Char(' '));
        for (const Fila &fila : filas(rtf)) {
            // The label is measured with the blank that starts each row.
            const qreal fin = medida.horizontalAdvance(QLatin1Char(' ') + fila.etiqueta);
            // With one more blank added, the label must still end at or before the column.
            QVERIFY2(fin + blanco <= columna, qPrintable(fila.etiqueta));
        }
    }
};

// QTEST_MAIN builds an application object, which QFontMetricsF needs for font measuring.
QTEST_MAIN(TestTextos)
#include "test_textos.moc"
