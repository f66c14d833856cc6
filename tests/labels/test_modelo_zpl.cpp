// Filling a ZPL template: placeholders come from the template only, and values print as their
// characters, in ^FH hex escapes inside field data and without command characters elsewhere.
#include <gtest/gtest.h>

#include "modelo_zpl.h"

using namespace pesagem;

TEST(ModeloZpl, valoresImprimemComoTexto) {
    using Valores = QList<QPair<QString, QString>>;
    struct Caso {
        const char* modelo;
        Valores valores;
        const char* esperado;
    };
    const Caso casos[] = {
        // Ordinary data, an underscore included, is sent as it is.
        {"^XA^FO10,10^FD<<N>>^FS^XZ",
         {{"<<N>>", "Frigorífico_1 Ltda"}},
         "^XA^FO10,10^FDFrigorífico_1 Ltda^FS^XZ"},
        // Commands in a value: the field gets ^FH and the value its escapes.
        {"^XA^FO10,10^FD<<N>>^FS^XZ",
         {{"<<N>>", "X^FS^FO0,0^FDY"}},
         "^XA^FO10,10^FH^FDX_5EFS_5EFO0,0_5EFDY^FS^XZ"},
        // The template's own underscore in that field keeps printing as one.
        {"^FDA_<<N>>^FS", {{"<<N>>", "~JR"}}, "^FH^FDA_5F_7EJR^FS"},
        // Control bytes in a field are escaped, outside a field dropped with the command prefixes.
        {"^FD<<N>>^FS^PQ<<Q>>",
         {{"<<N>>", "a\r\nb"}, {"<<Q>>", "2^XZ\n~"}},
         "^FH^FDa_0D_0Ab^FS^PQ2XZ"},
        // A field of the template with its own ^FH and indicator: values escape that indicator.
        {"^FH\\^FD\\7E<<N>>^FS", {{"<<N>>", "a\\b^c_"}}, "^FH\\^FD\\7Ea\\5Cb\\5Ec_^FS"},
        {"^FH^FD_7E<<N>>^FS", {{"<<N>>", "a_b"}}, "^FH^FD_7Ea_5Fb^FS"},
        // Only the field whose value needs it changes.
        {"^FD<<A>>^FS^FD<<B>>^FS", {{"<<A>>", "x^y"}, {"<<B>>", "z_w"}}, "^FH^FDx_5Ey^FS^FDz_w^FS"},
        {"^fd<<A>>^fs", {{"<<A>>", "^"}}, "^FH^fd_5E^fs"},
        // Values are not searched for placeholders.
        {"^FD<<N>> <<L>>^FS", {{"<<N>>", "<<L>>"}, {"<<L>>", "12"}}, "^FD<<L>> 12^FS"},
        // Exact case finds a placeholder, which is then filled in any case; first column wins;
        // placeholders of no column stay.
        {"<<PESO>>/<<Peso>>|<<NADA>>", {{"<<PESO>>", "1"}, {"<<PESO>>", "2"}}, "1/1|<<NADA>>"},
        {"<<Peso>>", {{"<<PESO>>", "1"}}, "<<Peso>>"},
        {"<<<A>>>", {{"<<A>>", "1"}}, "<1>"},
        {"^FD<<UNICODE A>>^FS", {{"<<UNICODE A>>", "Aç^"}}, "^FH^FDAç_5E^FS"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(preencherModeloZpl(QString::fromUtf8(c.modelo), c.valores),
                  QString::fromUtf8(c.esperado))
            << c.modelo;
}
