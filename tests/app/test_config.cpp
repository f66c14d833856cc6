// pesagem-abate config check: what is in force, from where, with secrets masked.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
struct Saida {
    int codigo = -1;
    QString saida, erros;
};

Saida verificar(const QString& arquivo, const QString& url = {}, const QString& pagina = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PESAGEM_CONFIG", arquivo);
    env.remove("PESAGEM_DATABASE");
    if (!url.isEmpty()) env.insert("PESAGEM_DATABASE", url);
    env.remove("PESAGEM_CODEPAGE");
    env.remove("PESAGEM_DB_CA_FILE");
    if (!pagina.isEmpty()) env.insert("PESAGEM_CODEPAGE", pagina);
    env.insert("PESAGEM_ROLE_PASSWORD", "senha-do-ambiente-7Q");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", {"config", "check"});
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}  // namespace

TEST(ConfigCheck, mostraOrigemDeCadaValorSemNuncaMostrarUmaSenha) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[database]\nurl=sqlite:/var/lib/pesagem-abate/planta.db\npassword=senha-do-arquivo-3K\n");
    f.close();
    ASSERT_TRUE(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner));

    const Saida certo = verificar(arquivo);
    EXPECT_EQ(certo.codigo, 0) << certo.erros.toStdString();
    for (const QString& linha :
         {"database/url           sqlite:/var/lib/pesagem-abate/planta.db  [" + arquivo + "]",
          "database/password      ******** (definida)  [" + arquivo + "]",
          QString("session/role_password  ******** (definida)  [$PESAGEM_ROLE_PASSWORD]"),
          QString("session/role           TELUM_USER  [padrão]")})
        EXPECT_TRUE(certo.saida.contains(linha)) << linha.toStdString() << "\n"
                                                 << certo.saida.toStdString();
    for (const Saida& s : {certo, verificar(arquivo, "mysql://h/planta")}) {
        EXPECT_FALSE((s.saida + s.erros).contains("senha-do-")) << s.saida.toStdString();
    }
    const Saida errado = verificar(arquivo, "mysql://h/planta");
    EXPECT_EQ(errado.codigo, 1);
    EXPECT_TRUE(errado.erros.contains("Endereço do banco inválido")) << errado.erros.toStdString();
    // The code page is checked as the labels convert: one they know passes, another does not.
    EXPECT_EQ(verificar(arquivo, {}, "CP850").codigo, 0);
    const Saida pagina = verificar(arquivo, {}, "KLINGON");
    EXPECT_EQ(pagina.codigo, 1);
    EXPECT_TRUE(pagina.erros.contains("página de código desconhecida: KLINGON"))
        << pagina.erros.toStdString();
}

// A primary and its standby in the settings file, with the plant's authority: both read as they
// are written; an authority file that is not there stops the check.
TEST(ConfigCheck, parDeServidoresEAutoridadeDoBanco) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf"), ca = pasta.filePath("ca.pem");
    const QString url =
        "postgresql://dono@pg1:5432,pg2:5433/planta?target_session_attrs=read-write";
    const auto escrever = [&] {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[database]\nurl=" + url + "\nca_file=" + ca + "\n").toUtf8());
    };
    escrever();
    const Saida semArquivo = verificar(arquivo);
    EXPECT_EQ(semArquivo.codigo, 1);
    EXPECT_TRUE(semArquivo.erros.contains("database/ca_file: " + ca + " não existe"))
        << semArquivo.erros.toStdString();
    QFile(ca).open(QIODevice::WriteOnly);
    const Saida certo = verificar(arquivo);
    EXPECT_EQ(certo.codigo, 0) << certo.erros.toStdString();
    for (const QString& linha : {"database/url           " + url + "  [" + arquivo + "]",
                                 "database/ca_file       " + ca + "  [" + arquivo + "]"})
        EXPECT_TRUE(certo.saida.contains(linha)) << linha.toStdString() << "\n"
                                                 << certo.saida.toStdString();
}
