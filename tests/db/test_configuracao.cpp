// The installation settings: which file is read, and what is said about it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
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

// A file that cannot be read is an error naming it (QSettings alone would read nothing and the
// station would go to the default database).
TEST_F(ArquivoConfiguracao, arquivoQueNaoSeLeEhUmErroComONome) {
    const QString erro = erroAoCarregar(pasta.path());  // a folder, not a file
    EXPECT_TRUE(erro.contains("Não foi possível ler o arquivo de configuração " + pasta.path()))
        << erro.toStdString();
}

// Root reads every file: the program runs under an ordinary account here, as an operator runs it.
TEST_F(ArquivoConfiguracao, semPermissaoDeLeituraOProgramaDizQualArquivo) {
    ASSERT_TRUE(QFile::setPermissions(
        pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
    const QString arquivo = escrever("planta.conf", "[database]\nurl=sqlite:/x.db\n", {});
    QStringList comando = {PESAGEM_BIN_DIR "/pesagem-abate", "init-db", "--database",
                           "sqlite:" + pasta.filePath("planta.db")};
    if (geteuid() == 0)
        comando =
            QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + comando;
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("PESAGEM_CONFIG", arquivo);
    p.setProcessEnvironment(ambiente);
    p.start(comando.takeFirst(), comando);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains("Não foi possível ler o arquivo de configuração " + arquivo))
        << erros.toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath("planta.db")));
}

// A password in a file any user of the machine can read gets a warning naming the file.
TEST_F(ArquivoConfiguracao, senhaNumArquivoQueOutrosLeemRecebeUmAviso) {
    const auto dono = QFile::ReadOwner | QFile::WriteOwner;
    struct Caso {
        const char* nome;
        QByteArray texto;
        QFileDevice::Permissions permissoes;
        bool aviso;
    };
    const Caso casos[] = {
        {"a.conf", "[database]\npassword=segredo\n", dono | QFile::ReadGroup | QFile::ReadOther,
         true},
        {"b.conf", "[session]\nrole_password=segredo\n", dono | QFile::ReadOther, true},
        {"c.conf", "[database]\npassword=segredo\n", dono | QFile::ReadGroup, false},
        {"d.conf", "[database]\nurl=sqlite:/x.db\n", dono | QFile::ReadOther, false},
        {"e.conf", "[database]\npassword=\n", dono | QFile::ReadOther, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = escrever(c.nome, c.texto, c.permissoes);
        ASSERT_EQ(erroAoCarregar(arquivo), "");
        const QString aviso = Configuracao::carregar().aviso;
        EXPECT_EQ(aviso.contains(arquivo), c.aviso) << aviso.toStdString();
        EXPECT_FALSE(aviso.contains("segredo"));
    }
}

// Without PESAGEM_CONFIG the user's file lies over the system's key by key and the environment
// over both; each setting says where it came from, and a key no one set keeps its default.
TEST_F(ArquivoConfiguracao, usuarioEAmbienteValemChavePorChaveEDizemDeOnde) {
    if (QFile::exists(Configuracao::arquivoSistema()))
        GTEST_SKIP() << "this machine has a system settings file";
    const QByteArray xdgAntes = qgetenv("XDG_CONFIG_HOME"), papelAntes = qgetenv("PESAGEM_ROLE");
    const bool tinhaPapel = qEnvironmentVariableIsSet("PESAGEM_ROLE");
    ASSERT_TRUE(QDir(pasta.path()).mkpath("xdg/pesagem-abate"));
    const QString usuario =
        escrever("xdg/pesagem-abate/pesagem-abate.conf",
                 "[database]\nurl=sqlite:/planta/usuario.db\n[session]\nrole=PAPEL_ARQUIVO\n"
                 "[printer_ports]\nLPT1=/dev/usb/lp0\n",
                 QFile::ReadOwner | QFile::WriteOwner);
    qunsetenv("PESAGEM_CONFIG");
    qputenv("XDG_CONFIG_HOME", pasta.filePath("xdg").toUtf8());
    qputenv("PESAGEM_ROLE", "PAPEL_AMBIENTE");
    const Configuracao c = Configuracao::carregar();
    const QString lido = Configuracao::arquivoUsuario();
    if (xdgAntes.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgAntes);
    if (tinhaPapel)
        qputenv("PESAGEM_ROLE", papelAntes);
    else
        qunsetenv("PESAGEM_ROLE");

    EXPECT_EQ(lido, usuario);
    EXPECT_EQ(c.arquivos, QStringList{usuario});
    EXPECT_EQ(c.urlBanco, "sqlite:/planta/usuario.db");
    EXPECT_EQ(c.origens.value("database/url"), usuario);
    EXPECT_EQ(c.papel, "PAPEL_AMBIENTE");
    EXPECT_EQ(c.origens.value("session/role"), "$PESAGEM_ROLE");
    ASSERT_EQ(c.portasImpressora.size(), 1);
    EXPECT_EQ(c.origens.value("printer_ports"), usuario);
    EXPECT_EQ(c.paginaCodigo, "Windows-1252");
    EXPECT_FALSE(c.origens.contains("station/codepage"));
}
