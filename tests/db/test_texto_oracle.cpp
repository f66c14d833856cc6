// Oracle's TO_CHAR, RPAD and NVL as the plant's SQL sees them, on both databases, against the
// results Oracle documents for its format models.
#include <gtest/gtest.h>

#include "erros.h"
#include "fixture.h"

using namespace pesagem;
using teste::TesteBanco;

namespace {

// Runs TO_CHAR, RPAD, TRIM and NVL as SQL on both backends and compares the results with fixed
// texts. The case tables hold only data: TextoOracle::numero stores each number in carcaca_pesagem
// and formats it from the column, and TextoOracle::data formats a date column of a row the test
// inserted beforehand. Formats that cannot be read must raise ErroBancoDados instead of giving
// some text.
struct CasoNumero {
    // Rounding has to follow the decimal digits: 2.675 is held in binary as slightly less, yet the
    // expected text is 2,68.
    double valor;
    const char* formato;
    const char* nls;  // nullptr: the two-argument TO_CHAR
    // Leading blanks count. Without FM the result keeps a place for the sign and the full width of
    // the format, so 0 in '99.99' takes six characters; FM drops that padding. A number too wide
    // for its format becomes '#' throughout, as 12345 in '999' does.
    const char* esperado;
};

// Oracle's table of number conversions, the label formats, and its rounding of decimal values.
const CasoNumero kNumeros[] = {
    {0, "99.99", nullptr, "   .00"},
    {0.1, "99.99", nullptr, "   .10"},
    {-0.2, "99.99", nullptr, "  -.20"},
    {0, "90.99", nullptr, "  0.00"},
    {0.1, "90.99", nullptr, "  0.10"},
    {-0.2, "90.99", nullptr, " -0.20"},
    {0, "9999", nullptr, "    0"},
    {1, "9999", nullptr, "    1"},
    {123.456, "999.999", nullptr, " 123.456"},
    {-123.456, "999.999", nullptr, "-123.456"},
    {123.456, "FM999.009", nullptr, "123.456"},
    {123.45, "FM999.009", nullptr, "123.45"},
    {123, "FM999.009", nullptr, "123.00"},
    {1, "FM9.99", nullptr, "1."},
    {12345, "999", nullptr, "####"},
    {1234.5, "9G999D99", nullptr, " 1,234.50"},
    {1234.5, "FM999G990D00", "NLS_NUMERIC_CHARACTERS=',.'", "1.234,50"},
    {1234.5, "999G990D00", "NLS_NUMERIC_CHARACTERS=',.'", "   1.234,50"},
    {252.4, "FM9990D0", "NLS_NUMERIC_CHARACTERS=',.'", "252,4"},
    {-1234.567, "FM999G990D00", "NLS_NUMERIC_CHARACTERS=',.'", "-1.234,57"},
    {2.675, "FM0D00", "NLS_NUMERIC_CHARACTERS=',.'", "2,68"},
    {0.5, "FM990D00", "NLS_NUMERIC_CHARACTERS=',.'", "0,50"},
    {999.996, "FM9990D00", "NLS_NUMERIC_CHARACTERS=',.'", "1000,00"},
    {7, "fm000", "nls_numeric_characters = ',.'", "007"},
    {1234567, "9,999,999", nullptr, " 1,234,567"},
};

struct CasoData {
    // FM works as a switch: in 'FMDD/FMMM/YYYY' the first turns zero padding off for the day and
    // the second turns it on again for the month, giving 5/03/2024.
    const char* formato;
    const char* esperado;
};

// 5 March 2024, 14:07:09 and 00:30:00.
const CasoData kDatas[] = {
    {"DD/MM/YYYY HH24:MI:SS", "05/03/2024 14:07:09"},
    {"DD/MM/YY", "05/03/24"},
    {"dd/mm/yyyy", "05/03/2024"},
    {"HH:MI", "02:07"},
    {"HH12", "02"},
    {"FMDD/MM/YYYY", "5/3/2024"},
    {"FMDD/FMMM/YYYY", "5/03/2024"},
    {"YYYYMMDD", "20240305"},
    {"DD \"de\" MM", "05 de 03"},
    {"DD-MM-YYYY", "05-03-2024"},
};

}  // namespace

class TextoOracle : public TesteBanco {
protected:
    // A value through a column of the plant schema, as the label SQL reads it.
    QVariant numero(double v, const QString& formato, const char* nls) {
        // Leaves a single row, so key 1 can be used again and the query needs no WHERE. Rows a
        // test adds by itself are lost at the next call.
        executar("DELETE FROM carcaca_pesagem");
        inserir("carcaca_pesagem", {{"id_carcaca_pesagem", 1}, {"peso1", v}});
        // Two statements, because the form with two arguments is a case of its own and not the
        // longer one with a null; :n is bound only when the text names it.
        const QString sql = nls ? "SELECT TO_CHAR(peso1, :f, :n) AS r FROM carcaca_pesagem"
                                : "SELECT TO_CHAR(peso1, :f) AS r FROM carcaca_pesagem";
        QList<QPair<QString, QVariant>> p{{"f", formato}};
        if (nls) p << qMakePair(QStringLiteral("n"), QVariant(QString(nls)));
        return valor(sql, p);
    }
    // The column's name is joined to the text because only values can be bound. There is no WHERE,
    // so the test must keep one row in the table.
    QVariant data(const QString& coluna, const QString& formato) {
        return valor("SELECT TO_CHAR(" + coluna + ", :f) AS r FROM registro_abate",
                     {{"f", formato}});
    }
};
PESAGEM_AMBOS_BANCOS(TextoOracle);

TEST_P(TextoOracle, numerosComoOracleDocumenta) {
    for (const CasoNumero& c : kNumeros)
        EXPECT_EQ(numero(c.valor, c.formato, c.nls).toString(), QString(c.esperado))
            << c.valor << " " << c.formato << " " << (c.nls ? c.nls : "");
    // An integer column too.
    inserir("carcaca_pesagem", {{"id_carcaca_pesagem", 2}, {"carcaca1", 42}});
    // Four digits from the format plus the blank that holds the place of the sign.
    EXPECT_EQ(
        valor("SELECT TO_CHAR(carcaca1, '0000') FROM carcaca_pesagem WHERE id_carcaca_pesagem = 2")
            .toString(),
        " 0042");
    // Oracle treats an empty format as NULL, and so the result is NULL. The call also leaves one
    // fresh row with only peso1 filled, which the next check needs for its null peso2.
    EXPECT_TRUE(numero(1, "", nullptr).isNull());
    EXPECT_TRUE(valor("SELECT TO_CHAR(peso2, 'FM990') FROM carcaca_pesagem").isNull());
}

TEST_P(TextoOracle, datasComoOracleDocumenta) {
    inserir("registro_abate",
            {{"id_registro_abate", 1},
             {"data_abate", QDate(2024, 3, 5)},
             {"data_classificacao", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
             {"data_pesagem_banda_a", QDateTime(QDate(2024, 3, 5), QTime(0, 30))}});
    for (const CasoData& c : kDatas)
        EXPECT_EQ(data("data_classificacao", c.formato).toString(), QString(c.esperado))
            << c.formato;
    // A column with a day and no time must format as midnight.
    EXPECT_EQ(data("data_abate", "DD/MM/YYYY HH24:MI").toString(), "05/03/2024 00:00");
    // Half past midnight is hour 12 on the twelve-hour clock and 00 on the other, hence '12:30
    // 00'.
    EXPECT_EQ(data("data_pesagem_banda_a", "HH:MI HH24").toString(), "12:30 00");
}

TEST_P(TextoOracle, rpadTrimNvl) {
    struct Caso {
        const char* sql;
        // A QVariant without a value stands for an expected NULL.
        QVariant esperado;
    };
    const Caso casos[] = {
        {"RPAD('abc', 5)", "abc  "},
        {"RPAD('abcdef', 3)", "abc"},
        {"RPAD('ab', 5, '*')", "ab***"},
        {"RPAD('', 3)", QVariant()},  // Oracle's empty text is NULL
        {"RPAD('ab', 0)", QVariant()},
        {"TRIM('  a b  ')", "a b"},
        {"NVL(NULL, 'x')", "x"},
        {"NVL('y', 'x')", "y"},
        {"NVL(CAST(NULL AS INTEGER), 0)", 0},
    };
    for (const Caso& c : casos) {
        const QVariant v = valor(QString("SELECT ") + c.sql + " AS r");
        // Nullness is compared by itself, since a null QVariant also turns into an empty string
        // and the text alone would hide the difference.
        EXPECT_EQ(v.isNull(), c.esperado.isNull()) << c.sql;
        if (!c.esperado.isNull()) {
            // Compared as text, so that the 0 from NVL matches whichever numeric type the driver
            // returns.
            EXPECT_EQ(v.toString(), c.esperado.toString()) << c.sql;
        }
    }
}

TEST_P(TextoOracle, formatoDesconhecidoFalha) {
    // The rows are needed: over an empty table the function would not be evaluated and nothing
    // would be thrown.
    inserir("carcaca_pesagem", {{"id_carcaca_pesagem", 1}, {"peso1", 1}});
    inserir("registro_abate", {{"id_registro_abate", 1}, {"data_abate", QDate(2024, 3, 5)}});
    // The doubled quotes are SQL's escape, so the third argument arrives as
    // NLS_NUMERIC_CHARACTERS=',.' and is well formed; the failure has to come from the X beside
    // the nines.
    EXPECT_THROW(
        valor("SELECT TO_CHAR(peso1, 'X99', 'NLS_NUMERIC_CHARACTERS='',.''') FROM carcaca_pesagem"),
        ErroBancoDados);
    EXPECT_THROW(valor("SELECT TO_CHAR(peso1, '9D9D9') FROM carcaca_pesagem"), ErroBancoDados);
    // The valid DD in front must not lead to a partial result.
    EXPECT_THROW(valor("SELECT TO_CHAR(data_abate, 'DD/QQ') FROM registro_abate"), ErroBancoDados);
}
