// The installation settings: which file is read, and what is said about it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "configuracao.h"
#include "erros.h"

using pesagem::Erro;
using pesagem::db::Configuracao;

namespace {
// PESAGEM_CONFIG for one test, restored afterwards.
class ArquivoConfiguracao : public ::testing::Test {
protected:
    void TearDown() override { qputenv("PESAGEM_CONFIG", antes_); }
    QString escrever(const QString& nome, const QByteArray& texto,
                     QFileDevice::Permissions permissoes) {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        f.close();
        EXPECT_TRUE(QFile::setPermissions(caminho, permissoes));
        return caminho;
    }
    // The message of the error carrying, or empty when loading worked.
    QString erroAoCarregar(const QString& arquivo) {
        qputenv("PESAGEM_CONFIG", arquivo.toUtf8());
        try {
            Configuracao::carregar();
            return {};
        } catch (const Erro& e) {
            return e.mensagem();
        }
    }
    QTemporaryDir pasta;

private:
    QByteArray antes_ = qgetenv("PESAGEM_CONFIG");
};
}  // namespace

TEST_F(ArquivoConfiguracao, indicadoEmPESAGEM_CONFIGENaoExisteEhUmErroComONome) {
    const QString ausente = pasta.filePath("nao-existe.conf");
    const QString erro = erroAoCarregar(ausente);
    EXPECT_TRUE(erro.contains(ausente)) << erro.toStdString();
    EXPECT_TRUE(erro.contains("PESAGEM_CONFIG")) << erro.toStdString();
    const QString existe =
        escrever("planta.conf", "[database]\nurl=sqlite:/x.db\n", QFile::ReadOwner);
    EXPECT_EQ(erroAoCarregar(existe), "");
    EXPECT_EQ(Configuracao::carregar().arquivo, existe);
}
