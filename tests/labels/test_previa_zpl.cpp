// The ZPL drawing of the label preview: bar codes that zbar reads back, boxes where the printer
// puts them, rotated text, and every command it cannot draw named.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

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
        "^XZ");
    EXPECT_EQ(p.etiquetas, 1);
    EXPECT_TRUE(p.naoDesenhados.isEmpty()) << p.naoDesenhados.join(' ').toStdString();
    EXPECT_EQ(p.imagem.size(), QSize(900, 700));
    EXPECT_EQ(lerCodigos(p.imagem),
              (QStringList{"5901234123457", "CARCACA-0042", "https://rastreio.example/lado/42"}));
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

}  // namespace
}  // namespace pesagem
