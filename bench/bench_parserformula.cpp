/*
 * Benchmarks ParserFormula::Analizar on three short formulas and two long inputs: a
 * 100000-character repetition of symbols, and one H followed by a count of digits.
 */
#include <QTest>

#include "calculators/ParserFormula.h"

class BenchParserFormula : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void analizar_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("H2O") << QStringLiteral("H2O");
        QTest::newRow("C12H22O11") << QStringLiteral("C12H22O11");
        QTest::newRow("CH3COOH") << QStringLiteral("CH3COOH");
        QString larga;
        while (larga.size() < 100000)
            larga += QStringLiteral("CH3CoNaCl12");
        // The loop can overshoot by up to one repetition. Truncating cuts the text to exactly
        // 100000 characters, possibly in the middle of a symbol.
        larga.truncate(100000);
        QTest::newRow("100000 caracteres") << larga;
        // One H plus 99999 zeros gives 100000 characters in all.
        QTest::newRow("cuenta de 100000 cifras") << QLatin1Char('H') + QString(99999, QLatin1Char('0'));
    }
    void analizar()
    {
        QFETCH(QString, formula);
        QBENCHMARK {
            ParserFormula::Analizar(formula);
        }
    }
};

QTEST_APPLESS_MAIN(BenchParserFormula)
#include "bench_parserformula.moc"
