// The ZPL drawing of the label preview: bar codes that zbar reads back, boxes where the printer
// puts them, rotated text, and every command it cannot draw named.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "codigo128_zpl.h"
#include "previa_zpl.h"

namespace pesagem {
namespace {

QStringList lerCodigos(const QImage& imagem) {
    QTemporaryDir pasta;
    const QString png = pasta.filePath("codigos.png");
    imagem.save(png);
    QProcess z;
    z.start("zbarimg", {"--raw", "-q", png});
    z.waitForFinished(30000);
    QStringList r = QString::fromUtf8(z.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
}

QRect tinta(const QImage& im, const QRect& area) {
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(im.pixel(x, y)) < 128) r = r.united(QRect(x, y, 1, 1));
    return r;
}

TEST(PreviaZpl, codigosDeBarrasLidosDeVolta) {
    const PreviaZpl p = desenharZpl(
        "^XA^PW900^LL700"
        "^FO40,30^BY3^BCN,120,Y,N,N^FDCARCACA-0042^FS"
        "^FO40,230^BY3^BEN,100,Y,N^FD590123412345^FS"
        "^FO500,230^BQN,2,6^FDQA,https://rastreio.example/lado/42^FS"
        "^FO700,20^BQN,2,4^FDMM,AXYZ-42^FS"
        "^XZ");
    EXPECT_EQ(p.etiquetas, 1);
    EXPECT_TRUE(p.naoDesenhados.isEmpty()) << p.naoDesenhados.join(' ').toStdString();
    EXPECT_EQ(p.imagem.size(), QSize(900, 700));
    EXPECT_EQ(lerCodigos(p.imagem), (QStringList{"5901234123457", "CARCACA-0042", "XYZ-42",
                                                 "https://rastreio.example/lado/42"}));
}

TEST(PreviaZpl, caixasTextoGiradoEComandosNaoDesenhados) {
    const PreviaZpl p = desenharZpl(
        "^XA^PW400^LL300^MMT"
        "^FO10,10^GB200,100,4^FS"
        "^FO300,20^A0R,40,40^FDGIRADO^FS"
        "^FO20,150^FB150,3,0,C^A0N,30,30^FDum texto que quebra em linhas^FS"
        "^FO20,250^FR^GC40,2^FS"
        "^XZ~JA");
    EXPECT_EQ(p.naoDesenhados, (QStringList{"^FR", "^GC", "^MM", "~JA"}));
    const QImage& im = p.imagem;
    // The box: a 4-dot frame, white inside.
    EXPECT_LT(qGray(im.pixel(10, 10)), 128);
    EXPECT_LT(qGray(im.pixel(209, 109)), 128);
    EXPECT_LT(qGray(im.pixel(12, 60)), 128);
    EXPECT_GT(qGray(im.pixel(100, 60)), 128);
    // Text turned 90 degrees runs down the label: taller than wide.
    const QRect girado = tinta(im, QRect(220, 0, 180, 300));
    EXPECT_GT(girado.height(), 2 * girado.width());
    EXPECT_GE(girado.left(), 300);  // a rotated field starts at its origin, as the printer puts it
    // The block breaks its text over lines within its 150 dots.
    const QRect bloco = tinta(im, QRect(0, 145, 250, 100));
    EXPECT_LE(bloco.right(), 20 + 150);
    EXPECT_GE(bloco.height(), 2 * 30);
}

TEST(PreviaZpl, variasEtiquetasUmaSobAOutra) {
    const PreviaZpl p = desenharZpl(
        "^XA^PW200^LL100^FO10,10^A0N,30,30^FDA^FS^XZ"
        "^XA^PW200^LL100^FO10,10^A0N,30,30^FDB^FS^XZ");
    EXPECT_EQ(p.etiquetas, 2);
    EXPECT_EQ(p.imagem.width(), 200);
    EXPECT_GT(p.imagem.height(), 200);
    const PreviaZpl errado = desenharZpl("^XA^FO10,10^BEN,80^FDABC^FS^XZ");
    ASSERT_EQ(errado.naoDesenhados.size(), 1);
    EXPECT_TRUE(errado.naoDesenhados[0].startsWith("^BE (ABC"))
        << errado.naoDesenhados[0].toStdString();
}

// ^BC as the printer encodes it: the symbols between the start and the check digit, the
// interpretation line and what the printer leaves out.
TEST(Codigo128Zpl, modosESubconjuntosComoAImpressora) {
    const struct {
        const char* dados;
        char modo;
        std::vector<int> simbolos;
        const char* legenda;
        const char* ignorado;
    } casos[] = {
        // No start code: subset B, digit by digit, however many digits.
        {"00000000012", 'N', {104, 16, 16, 16, 16, 16, 16, 16, 16, 16, 17, 18}, "00000000012", ""},
        // Subset C by its start code: pairs, the lone last digit left out.
        {">;00000000012", 'N', {105, 0, 0, 0, 0, 1}, "0000000001", "2"},
        // The manual's example: C, then B by >6, then A by >7, whose digit pairs give letters.
        {">;382436>6CODE128>752375152",
         'N',
         {105, 38, 24, 36, 100, 35, 47, 36, 37, 17, 18, 24, 101, 52, 37, 51, 52},
         "382436CODE128TEST",
         ""},
        // FNC1 and the reserved ">" by invocation codes; an unknown one is left out.
        {"AB>8C>0D>Z", 'N', {104, 33, 34, 102, 35, 30, 36}, "ABC>D", ">Z"},
        // In C a non-digit before a pair is skipped; a pair with a non-digit second is dropped.
        {">;12D34", 'N', {105, 12, 34}, "1234", "D"},
        {">;123D45", 'N', {105, 12, 45}, "1245", "3D"},
        // SHIFT in B: the next character, given as a digit pair, is subset A's.
        {"a>465b", 'N', {104, 65, 98, 65, 66}, "ab", ""},
        // Automatic: C for four or more digits (after the first of an odd run), B for the rest.
        {"00000000012", 'A', {105, 0, 0, 0, 0, 1, 100, 18}, "00000000012", ""},
        {"AB1234", 'A', {104, 33, 34, 99, 12, 34}, "AB1234", ""},
        {"AB12345", 'A', {104, 33, 34, 17, 99, 23, 45}, "AB12345", ""},
        {"ab\x01"
         "c",
         'A',
         {104, 65, 66, 98, 65, 67},
         "ab\x01"
         "c",
         ""},
        // UCC case: 19 digits, zeros on the right, FNC1 and the mod 10 digit, all in C.
        {"1234", 'U', {105, 102, 12, 34, 0, 0, 0, 0, 0, 0, 0, 2}, "12340000000000000002", ""},
        // UCC/EAN: parentheses out of the symbol, the SSCC's check digit added.
        {"(00)12345678901234567",
         'D',
         {105, 102, 0, 12, 34, 56, 78, 90, 12, 34, 56, 75},
         "(00)123456789012345675",
         ""},
        {">8AB>812", 'D', {104, 102, 33, 34, 102, 17, 18}, "AB12", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.dados) + " mode " + c.modo);
        const Codigo128Zpl r = codificarCodigo128Zpl(c.dados, QChar(c.modo));
        ASSERT_GE(r.simbolos.size(), 3u);
        EXPECT_EQ(std::vector<int>(r.simbolos.begin(), r.simbolos.end() - 2), c.simbolos);
        EXPECT_EQ(r.simbolos.back(), 106);
        EXPECT_EQ(r.legenda, QString::fromLatin1(c.legenda));
        EXPECT_EQ(r.ignorado, QString::fromLatin1(c.ignorado));
        EXPECT_EQ(r.modulos().size(), (r.simbolos.size() - 1) * 11 + 13);
    }
}

// The demo carcass label's bar code as the printer draws it: 11 digits in subset B at 3 dots a
// module are 468 dots wide, not the 336 of the shortest encoding; a scanner reads each back.
TEST(PreviaZpl, codigo128NaLarguraDaImpressora) {
    const PreviaZpl p = desenharZpl(
        "^XA^PW900^LL700"
        "^FO30,20^BY3^BCN,140,Y,N,N^FD00000000012^FS"
        "^FO30,220^BY3^BCN,140,Y,N,N,A^FD00000000021^FS"
        "^FO30,420^BY2^BCN,100,Y,N,N^FD>;382436>6CODE128>752375152^FS"
        "^XZ");
    EXPECT_TRUE(p.naoDesenhados.isEmpty()) << p.naoDesenhados.join(' ').toStdString();
    EXPECT_EQ(tinta(p.imagem, QRect(0, 20, 900, 140)), QRect(30, 20, 468, 140));
    EXPECT_EQ(tinta(p.imagem, QRect(0, 220, 900, 140)), QRect(30, 220, 336, 140));
    EXPECT_EQ(lerCodigos(p.imagem),
              (QStringList{"00000000012", "00000000021", "382436CODE128TEST"}));
    // What the printer leaves out is named.
    const PreviaZpl impar = desenharZpl("^XA^FO10,10^BCN,80^FD>;123^FS^XZ");
    EXPECT_EQ(impar.naoDesenhados, QStringList{"^BC (fora do código: \"3\")"});
}

}  // namespace
}  // namespace pesagem
