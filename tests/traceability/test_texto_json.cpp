// The exact JSON text: the escaping table, member order, and the rendering of a dataset row by
// each mapping type.
#include <gtest/gtest.h>

#include <QDate>

#include "conjunto_dados.h"
#include "erros.h"
#include "mapeamento_json.h"
#include "texto_json.h"

namespace pesagem {
namespace {

// The input is UTF-16, the unit the escaping works on, so control characters and surrogate pairs
// can be written exactly.
struct CasoEscape {
    const char16_t* entrada;
    const char* esperado;
};

TEST(TextoJSON, EscapaComoOServicoLe) {
    const CasoEscape casos[] = {
        {u"abcXYZ019", R"("abcXYZ019")"},
        {u"!$'()*-.@_", R"("!$'()*-.@_")"},
        {u" ", R"("\u0020")"},
        {u"a b", R"("a\u0020b")"},
        {u"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {u"\"\\", R"("\"\\")"},
        {u"/", R"("/")"},
        {u"a/b", R"("a/b")"},
        {u"</script>", R"("\u003C\/script\u003E")"},
        {u"< /", R"("\u003C\u0020/")"},
        {u"<<//", R"("\u003C\u003C\//")"},
        {u"#%&+,:;=?[]^`{|}~",
         R"("\u0023\u0025\u0026\u002B\u002C\u003A\u003B\u003D\u003F\u005B\u005D\u005E\u0060\u007B\u007C\u007D\u007E")"},
        {u"\x01\x1f\x7f", R"("\u0001\u001F\u007F")"},
        {u"ção", R"("\u00E7\u00E3o")"},
        {u"Sequência", R"("Sequ\u00EAncia")"},
        {u"€", R"("\u20AC")"},
        {u"\U0001F404", R"("\uD83D\uDC04")"},
        {u"", R"("")"},
    };
    for (const auto& c : casos) {
        const QString entrada = QString::fromUtf16(c.entrada);
        EXPECT_EQ(textoJSON(entrada).toStdString(), c.esperado) << entrada.toStdString();
    }
}

TEST(TextoJSON, ObjetoNaOrdemSemBrancosEMembroRepetidoFicaNaPrimeiraPosicao) {
    ObjetoJSON o;
    o.texto("in_dt_abate", "2024-05-10");
    o.inteiro("in_nr_sequencial", 57);
    o.logico("ok", true);
    o.nulo("vazio");
    o.inteiro("negativo", -3);
    // Setting a name again replaces the value but keeps the place: the date stays first in the
    // text and now reads 2024-05-11.
    o.texto("in_dt_abate", "2024-05-11");
    // json() inserts its text as it stands, without quotes or escaping, so the caller must hand it
    // valid JSON.
    o.json("lista", "[1,2]");
    EXPECT_EQ(
        o.emTexto().toStdString(),
        R"({"in_dt_abate":"2024-05-11","in_nr_sequencial":57,"ok":true,"vazio":null,"negativo":-3,"lista":[1,2]})");
    EXPECT_EQ(ObjetoJSON().emTexto().toStdString(), "{}");
}

// A dataset of one row with a column of each kind.
TClientDataSet linhaDeCadaTipo() {
    TClientDataSet ds;
    ds.adicionarCampo("TEXTO", TipoCampoDados::Texto, 40);
    ds.adicionarCampo("INTEIRO", TipoCampoDados::Inteiro);
    ds.adicionarCampo("REAL", TipoCampoDados::Real);
    ds.adicionarCampo("DATA", TipoCampoDados::Data);
    ds.adicionarCampo("DATAHORA", TipoCampoDados::DataHora);
    ds.adicionarCampo("LOGICO", TipoCampoDados::Logico);
    // This column and DATA_NULA get no value between Append() and Post(), so they exist in the
    // dataset but are null, a case apart from a column that is missing.
    ds.adicionarCampo("NULO", TipoCampoDados::Real);
    ds.adicionarCampo("DATA_NULA", TipoCampoDados::Data);
    ds.CreateDataSet();
    ds.Append();
    ds.setCampo("TEXTO", "812-3 Açougue");
    ds.setCampo("INTEIRO", 57);
    ds.setCampo("REAL", 245.5);
    ds.setCampo("DATA", QDate(2024, 5, 10));
    // The 9 milliseconds check that the fraction is padded to three digits (".009").
    ds.setCampo("DATAHORA", QDateTime(QDate(2024, 5, 10), QTime(6, 7, 8, 9)));
    ds.setCampo("LOGICO", true);
    ds.Post();
    return ds;
}

struct CasoTipo {
    const char* coluna;
    TJSONTipoCampo tipo;
    const char* membro;  // the member as written, or "" for no member
};

TEST(ReplaceHexToString, EscapesVoltamACaracteresMasOJSONContinuaValido) {
    struct Caso {
        QString entrada, saida;
    };
    for (const Caso& c : {
             Caso{R"("S\u00E3o\u0020Jo\u00e3o")", "\"São João\""},
             Caso{R"("\u20AC\u00f1")", "\"€ñ\""},  // the whole code, not its last byte
             Caso{R"("a\"b\\c")", R"("a\"b\\c")"},
             Caso{R"("\\u0041")", R"("\\u0041")"},  // an escaped backslash, then text
             Caso{R"("\u0022\u005C\u000A")", R"("\u0022\u005C\u000A")"},
             Caso{"sem escapes", "sem escapes"},
         }) {
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.entrada), c.saida) << c.entrada.toStdString();
    }
    // G is not a hex digit, and in the next call the closing quote comes after only two digits.
    // Both raise instead of passing the text through unchanged.
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(R"("\u00G1")"), Erro);
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(R"("\u00")"), Erro);
}

TEST(GerarJSONLista, UmObjetoPorLinhaDesdeAPrimeira) {
    TClientDataSet ds;
    ds.adicionarCampo("CHAVE_ACESSO", TipoCampoDados::Texto);
    ds.adicionarCampo("SERIE", TipoCampoDados::Texto);
    ds.CreateDataSet();
    // A dataset without rows gives an empty array, whereas a null pointer, checked at the end,
    // gives an empty text.
    EXPECT_EQ(GerarJSONLista(&ds, listaNotaFiscal()), "[]");
    for (const char* serie : {"1", "2"}) {
        ds.Append();
        ds.setCampo("CHAVE_ACESSO", "35");
        ds.setCampo("SERIE", serie);
        ds.Post();
    }
    // After the loop the cursor is on the last row appended, yet both rows must come out, so the
    // list has to go back to the first. The member "numero" has no column here and takes the
    // default of its type.
    EXPECT_EQ(GerarJSONLista(&ds, listaNotaFiscal()),
              R"([{"chave":"35","numero":"","serie":"1"},{"chave":"35","numero":"","serie":"2"}])");
    EXPECT_EQ(GerarJSONLista(nullptr, listaNotaFiscal()), "");
}

TEST(GerarJSONRegistro, CadaTipoComColunaPresenteEAusente) {
    using T = TJSONTipoCampo;
    const CasoTipo casos[] = {
        {"TEXTO", T::tpString, R"("m":"812-3\u0020A\u00E7ougue")"},
        {"INTEIRO", T::tpString, R"("m":"57")"},
        {"DATA", T::tpString, R"("m":"10/05/2024")"},
        {"REAL", T::tpNumeric, R"("m":"245.50")"},
        {"INTEIRO", T::tpNumeric, R"("m":57)"},
        {"NULO", T::tpNumeric, R"("m":"0.00")"},
        {"REAL", T::tpInteger, R"("m":246)"},
        {"INTEIRO", T::tpInteger, R"("m":57)"},
        {"NULO", T::tpInteger, R"("m":0)"},
        {"LOGICO", T::tpBoolean, R"("m":true)"},
        {"INTEIRO", T::tpBoolean, R"("m":true)"},
        {"DATA", T::tpDate, R"("m":"2024-05-10")"},
        {"DATAHORA", T::tpDate, R"("m":"2024-05-10")"},
        {"DATA_NULA", T::tpDate, R"("m":null)"},
        {"DATAHORA", T::tpDateTime, R"("m":"2024-05-10T06\u003A07\u003A08.009")"},
        {"DATA", T::tpDateTime, R"("m":"2024-05-10T00\u003A00\u003A00.000")"},
        {"DATA_NULA", T::tpDateTime, R"("m":null)"},
        {"REAL", T::tpMoney, ""},
        // Columns the dataset lacks: the member still comes, with its type's default.
        {"FALTA", T::tpString, R"("m":"")"},
        {"FALTA", T::tpNumeric, R"("m":0)"},
        {"FALTA", T::tpInteger, R"("m":0)"},
        {"FALTA", T::tpBoolean, R"("m":false)"},
        {"FALTA", T::tpDate, R"("m":null)"},
        {"FALTA", T::tpDateTime, R"("m":null)"},
        {"FALTA", T::tpMoney, ""},
        {" ", T::tpString, R"("m":"")"},
    };
    const TClientDataSet ds = linhaDeCadaTipo();
    for (const auto& c : casos) {
        const TListaDeDadosParaJSON lista{{c.coluna, "m", c.tipo}};
        // An empty membro leaves "{}", which is how the tpMoney cases check that nothing was
        // written.
        const std::string esperado = std::string("{") + c.membro + "}";
        EXPECT_EQ(GerarJSONRegistro(ds, lista).toStdString(), esperado)
            << c.coluna << " tipo " << int(c.tipo);
    }
}

TEST(GerarJSONRegistro, ColunasSemDiferencaDeCaixaEMembroRepetidoSubstitui) {
    const TClientDataSet ds = linhaDeCadaTipo();
    // "inteiro" and "texto" find their upper-case columns. Member "a" is first written as 57 and
    // then replaced by the REAL column's "245.50", keeping its place ahead of "b".
    const TListaDeDadosParaJSON lista{{"inteiro", "a", TJSONTipoCampo::tpInteger},
                                      {"texto", "b", TJSONTipoCampo::tpString},
                                      {"REAL", "a", TJSONTipoCampo::tpNumeric}};
    EXPECT_EQ(GerarJSONRegistro(ds, lista).toStdString(),
              R"({"a":"245.50","b":"812-3\u0020A\u00E7ougue"})");
}

TEST(GerarJSONRegistro, PesoComDuasCasasComoTexto) {
    // Covers padding (300 gives "300.00") and rounding to two places in both directions: 1234.567
    // goes up to "1234.57" and 99.994 goes down to "99.99".
    const std::pair<double, const char*> casos[] = {{245.5, "245.50"},
                                                    {300, "300.00"},
                                                    {0.1, "0.10"},
                                                    {1234.567, "1234.57"},
                                                    {99.994, "99.99"}};
    for (const auto& [peso, texto] : casos) {
        TClientDataSet ds;
        ds.adicionarCampo("PESO", TipoCampoDados::Real);
        ds.CreateDataSet();
        ds.Append();
        ds.setCampo("PESO", peso);
        ds.Post();
        // The dataset has only PESO, so the other members of the list come with their defaults:
        // null for the date and 0 for the two numbers.
        EXPECT_EQ(
            GerarJSONRegistro(ds, listaAtualizaPeso()).toStdString(),
            std::string(R"({"in_dt_abate":null,"in_nr_sequencial":0,"in_nr_banda":0,"in_peso":")") +
                texto + "\"}");
    }
}

TEST(GerarJSONRegistro, TextoQueNaoENumeroFalhaComoConversao) {
    TClientDataSet ds;
    ds.adicionarCampo("SEQUENCIA", TipoCampoDados::Texto);
    ds.CreateDataSet();
    ds.Append();
    // The text starts with digits on purpose: it must raise, not be read as 12 or replaced by 0.
    // The test accepts any exception derived from std::exception.
    ds.setCampo("SEQUENCIA", "12a");
    ds.Post();
    EXPECT_THROW(GerarJSONRegistro(ds, listaAtualizaPeso()), std::exception);
}

}  // namespace
}  // namespace pesagem
