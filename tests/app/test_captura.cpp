// The host program's picture of the screen: a demo day of its own weighed for a few sides with
// the scale simulator, a PNG of the size asked for, the unattended lines in the language asked for.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

Execucao executar(const QStringList& argumentos) {
    QProcess p;
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", QStringList{"run"} + argumentos);
    Execucao e;
    if (!p.waitForFinished(120000)) p.kill();
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

}  // namespace

TEST(Captura, gravaATelaNoTamanhoENoIdiomaPedidos) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("tela.png");
    const Execucao e = executar({"--screenshot", arquivo, "--size", "1280x720", "--language", "3"});
    ASSERT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    const QImage imagem(arquivo);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), QSize(1280, 720));
    // Still weighing when the picture is taken: the start panel at the left of the toolbar is red.
    const QColor painel = imagem.pixelColor(4, 10);
    EXPECT_GT(painel.red(), 150);
    EXPECT_LT(painel.green(), 60);
    EXPECT_EQ(e.saida.count("recorded: lot "), 4) << e.saida.toStdString();
    EXPECT_TRUE(e.saida.contains("Day Summary: totals ")) << e.saida.toStdString();
    EXPECT_TRUE(e.saida.contains("sides recorded: 4")) << e.saida.toStdString();
    EXPECT_FALSE(e.saida.contains("gravado:")) << e.saida.toStdString();
}

TEST(Captura, opcoesQueNaoServemDizemPorQue) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("tela.png");
    const struct {
        QStringList argumentos;
        const char* motivo;
    } casos[] = {
        {{"--screenshot", arquivo, "--size", "100x100"}, "--size"},
        {{"--screenshot", arquivo, "--size", "grande"}, "--size"},
        {{"--screenshot", arquivo, "--database", "sqlite:" + pasta.filePath("p.db")},
         "--screenshot"},
        {{"--screenshot", arquivo, "--unattended"}, "--screenshot"},
    };
    for (const auto& c : casos) {
        const Execucao e = executar(c.argumentos);
        EXPECT_EQ(e.codigo, 2) << c.argumentos.join(' ').toStdString();  // a wrong command line
        EXPECT_TRUE(e.erros.contains(c.motivo)) << e.erros.toStdString();
        EXPECT_FALSE(QFile::exists(arquivo));
    }
}
