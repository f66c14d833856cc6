// The demo plant's label layouts: the carcass label as a template layout (ZPL for 203, 300 and
// 600 dpi; its bar code is the carcass weighing key and the side, 1 or 2, so that the two sides
// of a carcass never share one) and the classification labels as a register layout whose fields
// build ZPL too.
#include "conexao.h"
#include "consulta.h"
#include "demo.h"

namespace pesagem::db {

namespace {

// The quoted upper-case aliases are the names zplCarcaca places between << and >>, so rename both
// together. A :BANDA other than 1 selects side B. The number format makes 123.4 into 123,4
// whatever the session's decimal sign. CHAVE pads the id to ten digits and appends the side: id
// 42, side B gives 00000000422.
const char* const kSqlCarcaca =
    "SELECT e.razao_social AS \"EMPRESA\", l.numero_lote AS \"LOTE\", r.sequencia_abate AS "
    "\"SEQUENCIA\",\n"
    "       CASE WHEN :BANDA = 1 THEN 'A' ELSE 'B' END AS \"BANDA\",\n"
    "       TO_CHAR(CASE WHEN :BANDA = 1 THEN c.peso1 ELSE c.peso2 END, 'FM99990D0',\n"
    "               'NLS_NUMERIC_CHARACTERS='',.''') AS \"PESO\",\n"
    "       TO_CHAR(r.data_abate, 'DD/MM/YYYY') AS \"DATA_ABATE\",\n"
    "       TO_CHAR(c.id_carcaca_pesagem, 'FM0000000000') ||\n"
    "           CASE WHEN :BANDA = 1 THEN '1' ELSE '2' END AS \"CHAVE\"\n"
    "  FROM carcaca_pesagem c\n"
    "  JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem\n"
    "  JOIN lote_abate l ON l.id_lote_abate = c.id_lote_abate\n"
    "  JOIN empresa e ON e.codigo_empresa = :EMPRESA_CONECTADA\n"
    " WHERE c.id_carcaca_pesagem = :ID_CARCACA_PESAGEM";

// The carcass label, 100 x 60 mm, at 8 dots per millimetre times escala.
QString zplCarcaca(double escala, int modulo) {
    // Coordinates are written for 8 dots per millimetre, where 100 x 60 mm is 800 x 480, and
    // rounded after scaling. At 1.5 the label becomes 1200 x 720 and a text height of 34 becomes
    // 51.
    auto n = [escala](int v) { return QString::number(qRound(v * escala)); };
    auto texto = [&](int x, int y, int altura, const QString& campo) {
        return "^FO" + n(x) + "," + n(y) + "^A0N," + n(altura) + "," + n(altura) + "^FD" + campo +
               "^FS\n";
    };
    // ^CI28 selects UTF-8, which accented names need. The bar width comes in as modulo instead of
    // being scaled, because ^BY takes whole dots: 3 x 1.5 would be 4.5, so the 300 dpi layout
    // passes 4.
    return "^XA^CI28^PW" + n(800) + "^LL" + n(480) + "\n" + texto(30, 20, 34, "<<EMPRESA>>") +
           texto(30, 70, 28, "Lote <<LOTE>>   Seq. <<SEQUENCIA>>   Banda <<BANDA>>") +
           texto(30, 110, 28, "Abate <<DATA_ABATE>>") + texto(30, 160, 64, "<<PESO>> kg") + "^FO" +
           n(30) + "," + n(250) + "^BY" + QString::number(modulo) + "^BCN," + n(140) +
           ",Y,N,N^FD<<CHAVE>>^FS\n^XZ";
}

// UTF-16 text as the hexadecimal the "U" fields hold (low byte first).
QString hexUtf16(const QString& texto) {
    // F, U+0046, becomes 4600 and í, U+00ED, becomes ED00. The result has only hexadecimal digits,
    // so sqlClassificacao can put it between quotes without escaping.
    QString r;
    for (QChar c : texto)
        r += QString("%1%2")
                 .arg(c.unicode() & 0xFF, 2, 16, QChar('0'))
                 .arg(c.unicode() >> 8, 2, 16, QChar('0'));
    return r.toUpper();
}

// The cross join repeats the carcass for three pieces, giving one row per piece in the order of
// origem. Weight and date stay unformatted here because the layout's fields carry their own
// formats. The column names have to match the contents of the V and U fields in criarLayoutsDemo.
QString sqlClassificacao() {
    return "SELECT p.origem AS ORIGEM, p.peca AS PECA, l.numero_lote AS LOTE,\n"
           "       r.sequencia_abate AS SEQUENCIA, CASE WHEN :BANDA = 1 THEN 'A' ELSE 'B' END AS "
           "BANDA,\n"
           "       CASE WHEN :BANDA = 1 THEN c.peso1 ELSE c.peso2 END AS PESO, r.data_abate AS "
           "DATA_ABATE,\n"
           "       '" +
           hexUtf16("Frigorífico Demonstração") +
           "' AS EMPRESA_HEX\n"
           "  FROM carcaca_pesagem c\n"
           "  JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem\n"
           "  JOIN lote_abate l ON l.id_lote_abate = c.id_lote_abate\n"
           " CROSS JOIN (SELECT 1 AS origem, 'TRASEIRO' AS peca UNION ALL SELECT 2, 'PONTA DE "
           "AGULHA'\n"
           "             UNION ALL SELECT 3, 'DIANTEIRO') p\n"
           " WHERE c.id_carcaca_pesagem = :ID_CARCACA_PESAGEM\n"
           " ORDER BY p.origem";
}

// For tipo C, conteudo is literal text; for V and U it names a column of the layout's query. The
// pointers refer to string literals, so nothing is owned or freed.
struct Campo {
    const char* tipo;
    const char* conteudo;
    int tamanho;
    const char* formato;
    int elimina;
};

}  // namespace

// Plain inserts with fixed ids, so it can run once per database; criarPlanta calls it inside
// criarDemo's transaction.
void criarLayoutsDemo(TDatabase& db) {
    inserirLinha(db, "layout_exp",
                 {{"id_layout_exp", 1},
                  {"descricao", "ETIQUETA CARCAÇA (ZPL)"},
                  {"sql", kSqlCarcaca},
                  {"ativo", 1},
                  {"novo_layout", 1},
                  {"layout_etiqueta", zplCarcaca(1, 3)},
                  {"layout_etiqueta_300dpi", zplCarcaca(1.5, 4)},
                  {"layout_etiqueta_600dpi", zplCarcaca(3, 9)}});
    inserirLinha(db, "layout_exp",
                 {{"id_layout_exp", 2},
                  {"descricao", "ETIQUETA CLASSIFICAÇÃO"},
                  {"sql", sqlClassificacao()},
                  {"ativo", 1},
                  {"novo_layout", 0}});
    // Register by register: the company (hexadecimal UTF-16), the piece (fixed width), the lot
    // and side, the weight and the slaughter date; "U" makes them one ZPL text per piece.
    const QList<QPair<int, QList<Campo>>> registros = {
        {0,
         {{"C", "^XA^CI28^FO20,20^A0N,28,28^FD", 0, "", 0},
          {"U", "EMPRESA_HEX", 0, "", 0},
          {"C", "^FS", 0, "", 0}}},
        {1,
         {{"C", "^FO20,60^A0N,40,40^FD", 0, "", 1},
          {"V", "PECA", 16, "", 0},
          {"C", "^FS", 3, "", 0}}},
        {0,
         {{"C", "^FO20,110^A0N,28,28^FDLote ", 0, "", 0},
          {"V", "LOTE", 0, "", 0},
          {"C", "  Seq. ", 0, "", 0},
          {"V", "SEQUENCIA", 0, "FM00000", 0},
          {"C", "  Banda ", 0, "", 0},
          {"V", "BANDA", 0, "", 0},
          {"C", "^FS", 0, "", 0}}},
        {0,
         {{"C", "^FO20,150^A0N,50,50^FD", 0, "", 0},
          {"V", "PESO", 0, "FM999G990D0", 0},
          {"C", " kg^FS^FO20,215^A0N,28,28^FDAbate ", 0, "", 0},
          {"V", "DATA_ABATE", 0, "DD/MM/YYYY", 0},
          {"C", "^FS^XZ", 0, "", 0}}},
    };
    int ordem = 0;
    // The registers' order matters: the first opens the label with ^XA and the last closes it with
    // ^XZ, so a new one belongs between them.
    for (const auto& [fixo, campos] : registros) {
        ++ordem;
        // Field ids are built from the register's id: the fourth field of register 203 is 203 *
        // 100 + 4 = 20304. This leaves room for 99 fields before the ids run into the next
        // register's.
        const int idRegistro = 200 + ordem;
        inserirLinha(db, "layout_exp_registro",
                     {{"id_layout_exp_registro", idRegistro},
                      {"id_layout_exp", 2},
                      {"ordem", ordem},
                      {"fixo", fixo}});
        int ordemCampo = 0;
        for (const Campo& c : campos) {
            ++ordemCampo;
            inserirLinha(db, "layout_exp_campo",
                         {{"id_layout_exp_campo", idRegistro * 100 + ordemCampo},
                          {"id_layout_exp_registro", idRegistro},
                          {"ordem", ordemCampo},
                          {"tipo", c.tipo},
                          {"formato", c.formato},
                          {"tamanho", c.tamanho},
                          {"conteudo", c.conteudo},
                          {"nome", c.conteudo},
                          {"elimina_espaco_vazio", c.elimina}});
        }
    }
}

}  // namespace pesagem::db
