// The preview against an independent ZPL renderer (zpl-renderer-js, installed from the npm
// registry by the instalar_referencia_zpl fixture): the demo plant's labels, filled by the
// station at 203, 300 and 600 dpi, must have the same bar codes, module for module, and text
// fields of the same size within 10 %. Both pictures of each label are kept in
// tests/previa-referencia/ of the build tree for a person to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "demo.h"
#include "fixture_etiquetas.h"
#include "previa_zpl.h"

using namespace pesagem;

namespace {

struct Campo {
    int y = 0;
    int altura = 0;  // the font's, or the bars'
    int modulo = 0;  // a bar code's module width; 0 for text
    QString dados;
};

// The fields of one label as the station filled it, top to bottom.
QList<Campo> campos(const QString& zpl) {
    QList<Campo> r;
    static const QRegularExpression campo(R"(\^FO(\d+),(\d+)(.*?)\^FD(.*?)\^FS)");
    static const QRegularExpression texto(R"(\^A0N,(\d+))"), barras(R"(\^BY(\d+)\^BCN,(\d+))");
    for (auto m = campo.globalMatch(zpl); m.hasNext();) {
        const auto c = m.next();
        Campo f;
        f.y = c.captured(2).toInt();
        f.dados = c.captured(4);
        if (const auto b = barras.match(c.captured(3)); b.hasMatch()) {
            f.modulo = b.captured(1).toInt();
            f.altura = b.captured(2).toInt();
        } else if (const auto t = texto.match(c.captured(3)); t.hasMatch()) {
            f.altura = t.captured(1).toInt();
        } else {
            ADD_FAILURE() << "a demo field this test does not know: "
                          << c.captured(0).toStdString();
        }
        r << f;
    }
    std::sort(r.begin(), r.end(), [](const Campo& a, const Campo& b) { return a.y < b.y; });
    return r;
}

bool escuro(const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 128; }

// The ink of the rows [y0, y1) of a picture.
QRect tinta(const QImage& im, int y0, int y1) {
    QRect r;
    for (int y = std::max(0, y0); y < std::min(y1, im.height()); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (escuro(im, x, y)) r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Bar and space widths along one row, from the first bar to the last.
QList<int> corridas(const QImage& im, int y) {
    QList<int> r;
    int x = 0;
    while (x < im.width() && !escuro(im, x, y)) ++x;
    while (x < im.width()) {
        const bool cor = escuro(im, x, y);
        int n = 0;
        while (x < im.width() && escuro(im, x, y) == cor) ++x, ++n;
        r << n;
    }
    if (!r.isEmpty() && r.size() % 2 == 0) r.removeLast();  // the white after the last bar
    return r;
}

std::string caixa(const QRect& r) {
    return QString("%1x%2 at %3,%4")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .toStdString();
}

class PreviaContraReferencia : public teste::TesteEtiquetas {
protected:
    void SetUp() override {
        TesteEtiquetas::SetUp();
        executar("DELETE FROM empresa");
        executar("DELETE FROM parametro_balanca");
        db::OpcoesDemo o;
        o.animais = 2;
        o.data = QDate(2024, 3, 5);
        o.estacao = nomeEstacao();
        db::criarDemo(conexao(), o);
        inserir("carcaca_pesagem",
                {{"id_carcaca_pesagem", 17}, {"id_lote_abate", 1}, {"peso1", 252.4}, {"peso2", 0}});
        executar("UPDATE registro_abate SET id_carcaca_pesagem = 17 WHERE sequencia_abate = 1");
        saida = QDir(QCoreApplication::applicationDirPath()).filePath("previa-referencia");
        QDir().mkpath(saida);
    }

    // The carcass label as the station prints it at a resolution code (1, 2, 3).
    QString carcaca(int resolucao) {
        executar("UPDATE parametro_balanca SET resolucao_impressora_zebra = :r",
                 {{"r", QString::number(resolucao)}});
        TEtiqueta e = pedido(1, porta(QString("zebra%1").arg(resolucao)));
        e.idCarcacaPesagem = 17.0;
        e.banda = 1;
        e.dataAbate = QDate(2024, 3, 5);
        EXPECT_TRUE(impressora->imprimirEtiqueta(e));
        return QString::fromUtf8(impresso(QString("zebra%1").arg(resolucao))).trimmed();
    }

    // The three classification labels, one text each.
    QStringList classificacao() {
        executar("UPDATE parametro_balanca SET resolucao_impressora_zebra = '1'");
        impressora->IDLayout = 2;
        impressora->DataAbate = QDate(2024, 3, 5);
        impressora->idCarcacaPesagem = 17;
        impressora->Config[0] = {0, porta("classificacao"), "1,2,3"};
        impressora->imprimirEtiquetas(
            valor("SELECT cracha FROM registro_abate WHERE sequencia_abate = 1").toString(), false,
            0, {}, 1);
        QStringList r;
        for (const QString& l : QString::fromUtf8(impresso("classificacao")).split("^XZ"))
            if (l.contains("^XA")) r << l.trimmed() + "^XZ";
        return r;
    }

    // Draws each label with both renderers: {name, dots per mm, ZPL}.
    struct Etiqueta {
        QString nome;
        int dpmm;
        QString zpl;
        QImage previa, referencia;
    };
    void desenhar(QList<Etiqueta>& etiquetas) {
        const QString dir = qEnvironmentVariable("PESAGEM_REFERENCIA_ZPL");
        ASSERT_TRUE(!dir.isEmpty() && QFile::exists(dir + "/node_modules/zpl-renderer-js"))
            << "the reference renderer is not installed: run the test through ctest (its "
               "instalar_referencia_zpl fixture) or tests/labels/referencia_zpl/instalar.sh DIR "
               "and set PESAGEM_REFERENCIA_ZPL=DIR";
        const QString sufixo = GetParam() == teste::TipoBanco::PostgreSQL ? "-pg" : "-sqlite";
        QStringList trabalhos{dir + "/desenhar.cjs", dir};
        for (Etiqueta& e : etiquetas) {
            const QString base = QDir(saida).filePath(e.nome + sufixo);
            QFile f(base + ".zpl");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(e.zpl.toUtf8());
            f.close();
            trabalhos
                << QString("%1,%2,%3").arg(e.dpmm).arg(base + ".zpl", base + "-referencia.png");
            const PreviaZpl p = desenharZpl(e.zpl);
            EXPECT_TRUE(p.naoDesenhados.isEmpty()) << p.naoDesenhados.join(' ').toStdString();
            e.previa = p.imagem;
            e.previa.save(base + "-previa.png");
        }
        QProcess node;
        node.start("node", trabalhos);
        ASSERT_TRUE(node.waitForFinished(180000)) << "node did not finish";
        ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
        for (Etiqueta& e : etiquetas) {
            const QString base = QDir(saida).filePath(e.nome + sufixo);
            e.referencia = QImage(base + "-referencia.png");
            ASSERT_FALSE(e.referencia.isNull()) << base.toStdString();
        }
    }

    // Bar codes equal module for module; text boxes of the same size within 10 %.
    void comparar(const Etiqueta& e) {
        SCOPED_TRACE(QString("%1: %2-previa.png against %2-referencia.png")
                         .arg(e.nome, QDir(saida).filePath(e.nome))
                         .toStdString());
        const QList<Campo> fs = campos(e.zpl);
        ASSERT_FALSE(fs.isEmpty());
        // Each field's rows: from a quarter of its height above its origin (accents and tall
        // letters rise above it) to where the next field's rows begin.
        QList<int> inicio;
        for (int i = 0; i < fs.size(); ++i)
            inicio << std::max(fs[i].y - fs[i].altura / 4,
                               i > 0 ? fs[i - 1].y + fs[i - 1].altura : 0);
        for (int i = 0; i < fs.size(); ++i) {
            const Campo& f = fs[i];
            const int proximo = i + 1 < fs.size() ? inicio[i + 1] : f.y + 2 * f.altura;
            SCOPED_TRACE(f.dados.toStdString());
            if (f.modulo > 0) {
                const int meio = f.y + f.altura / 2;
                const QList<int> a = corridas(e.previa, meio), b = corridas(e.referencia, meio);
                EXPECT_EQ(a, b);
                // The printer starts in subset B and encodes the digits one by one: start,
                // data, check digit, each of 11 modules, and the 13-module stop.
                const int modulos = (int(f.dados.size()) + 2) * 11 + 13;
                int span = 0;
                for (int w : a) span += w;
                EXPECT_EQ(span, modulos * f.modulo);
                EXPECT_EQ(*std::min_element(a.begin(), a.end()), f.modulo);
                const QRect barrasA = tinta(e.previa, f.y, f.y + f.altura);
                const QRect barrasB = tinta(e.referencia, f.y, f.y + f.altura);
                EXPECT_EQ(barrasA, barrasB) << caixa(barrasA) << " / " << caixa(barrasB);
                compararTexto(tinta(e.previa, f.y + f.altura, proximo),
                              tinta(e.referencia, f.y + f.altura, proximo), true);
            } else {
                compararTexto(tinta(e.previa, inicio[i], proximo),
                              tinta(e.referencia, inicio[i], proximo), false);
            }
        }
    }

    // Sizes within 10 %; a text field's left edge, or a centred interpretation line's middle,
    // and the top within a tenth of the text's height.
    static void compararTexto(const QRect& a, const QRect& b, bool centrado) {
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        const std::string d = caixa(a) + " in the preview, " + caixa(b) + " in the reference";
        EXPECT_NEAR(a.width(), b.width(), 0.1 * b.width()) << d;
        EXPECT_NEAR(a.height(), b.height(), 0.1 * b.height()) << d;
        const double tolerancia = std::max(3.0, 0.1 * b.height());
        if (centrado)
            EXPECT_NEAR(a.center().x(), b.center().x(), tolerancia) << d;
        else
            EXPECT_NEAR(a.left(), b.left(), tolerancia) << d;
        EXPECT_NEAR(a.top(), b.top(), tolerancia) << d;
    }

    QString saida;
};
PESAGEM_AMBOS_BANCOS(PreviaContraReferencia);

TEST_P(PreviaContraReferencia, etiquetasDemoComoORenderizadorIndependente) {
    QList<Etiqueta> etiquetas = {{"carcaca-203dpi", 8, carcaca(1), {}, {}},
                                 {"carcaca-300dpi", 12, carcaca(2), {}, {}},
                                 {"carcaca-600dpi", 24, carcaca(3), {}, {}}};
    const QStringList pecas = classificacao();
    ASSERT_EQ(pecas.size(), 3);
    for (int i = 0; i < pecas.size(); ++i)
        etiquetas << Etiqueta{QString("classificacao-%1").arg(i + 1), 8, pecas[i], {}, {}};
    for (const Etiqueta& e : etiquetas) ASSERT_TRUE(e.zpl.startsWith("^XA")) << e.zpl.toStdString();
    desenhar(etiquetas);
    if (HasFatalFailure()) return;
    for (const Etiqueta& e : etiquetas) comparar(e);
}

}  // namespace
