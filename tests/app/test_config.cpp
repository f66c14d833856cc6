// pesagem-abate config check: what is in force, from where, with secrets masked.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// One finished run: the exit code and both output streams decoded as UTF-8. verificar fills it by
// position, so the order of the members matters.
struct Saida {
    int codigo = -1;
    QString saida, erros;
};

// Runs config check in a process of its own on the given settings file and waits for it to end. An
// empty url or pagina leaves its variable unset instead of setting it to an empty text, so the
// value has to come from the file or the default.
Saida verificar(const QString& arquivo, const QString& url = {}, const QString& pagina = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PESAGEM_CONFIG", arquivo);
    // The child inherits the caller's environment, so variables that could override the file are
    // taken out first; otherwise a developer's own PESAGEM_DATABASE would decide the result.
    env.remove("PESAGEM_DATABASE");
    if (!url.isEmpty()) env.insert("PESAGEM_DATABASE", url);
    env.remove("PESAGEM_CODEPAGE");
    env.remove("PESAGEM_DB_CA_FILE");
    env.remove("PESAGEM_METRICS");
    if (!pagina.isEmpty()) env.insert("PESAGEM_CODEPAGE", pagina);
    // Set for each run, so there is a secret from the environment as well as the one a test may
    // put in the file.
    env.insert("PESAGEM_ROLE_PASSWORD", "senha-do-ambiente-7Q");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", {"config", "check"});
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns Saida.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}  // namespace

// The settings file gives the address and one password, the environment gives the other, and the
// role is left to its default, so one run shows all three kinds of origin. Later runs keep the
// same file and change only the environment.
TEST(ConfigCheck, mostraOrigemDeCadaValorSemNuncaMostrarUmaSenha) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // This password and the one verificar sets both begin with "senha-do-", so a single search
    // further down finds either of them.
    f.write(
        "[database]\nurl=sqlite:/var/lib/pesagem-abate/planta.db\npassword=senha-do-arquivo-3K\n");
    // Closing flushes the buffer; the child process would otherwise read an incomplete file.
    f.close();
    ASSERT_TRUE(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner));

    const Saida certo = verificar(arquivo);
    EXPECT_EQ(certo.codigo, 0) << certo.erros.toStdString();
    // Key names are padded so that values start after 23 characters: "database/url" has 12 and
    // takes 11 spaces, "session/role_password" has 21 and takes 2. A change of column width breaks
    // these expectations.
    for (const QString& linha :
         {"database/url           sqlite:/var/lib/pesagem-abate/planta.db  [" + arquivo + "]",
          "database/password      ******** (definida)  [" + arquivo + "]",
          QString("session/role_password  ******** (definida)  [$PESAGEM_ROLE_PASSWORD]"),
          QString("session/role           TELUM_USER  [padrão]")})
        EXPECT_TRUE(certo.saida.contains(linha)) << linha.toStdString() << "\n"
                                                 << certo.saida.toStdString();
    // Both a passing and a failing run are searched, on both streams, since an error message could
    // leak a password just as the listing could.
    for (const Saida& s : {certo, verificar(arquivo, "mysql://h/planta")}) {
        EXPECT_FALSE((s.saida + s.erros).contains("senha-do-")) << s.saida.toStdString();
    }
    // The file still holds a valid sqlite address, so the failure also shows that PESAGEM_DATABASE
    // wins over database/url.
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
    // The assertion inside returns from the lambda only, so a failed open is recorded but the test
    // carries on. The QFile closes, and so flushes, as the lambda ends.
    const auto escrever = [&] {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[database]\nurl=" + url + "\nca_file=" + ca + "\n").toUtf8());
    };
    escrever();
    // Nothing has been created at ca yet. From here on the settings file stays as it is and only
    // what lies at that path changes.
    const Saida semArquivo = verificar(arquivo);
    EXPECT_EQ(semArquivo.codigo, 1);
    EXPECT_TRUE(semArquivo.erros.contains("database/ca_file: " + ca + " não existe"))
        << semArquivo.erros.toStdString();
    // An empty file, and a key where the authority should be, are not certificates.
    QFile(ca).open(QIODevice::WriteOnly);
    const Saida vazio = verificar(arquivo);
    EXPECT_EQ(vazio.codigo, 1);
    EXPECT_TRUE(vazio.erros.contains("database/ca_file: " + ca + " não é um certificado"))
        << vazio.erros.toStdString();
    // A self-signed certificate and its key, written over the empty file. With -nodes the key is
    // not encrypted, so openssl asks for no passphrase and cannot block the test; the program must
    // be on the PATH.
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                              pasta.filePath("ca.key"), "-out", ca, "-subj", "/CN=ca da planta",
                              "-days", "2"});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    {
        // The block ends the life of both files, so chave.pem is flushed before it is copied.
        QFile chave(pasta.filePath("ca.key"));
        ASSERT_TRUE(chave.open(QIODevice::ReadOnly));
        QFile trocado(pasta.filePath("chave.pem"));
        ASSERT_TRUE(trocado.open(QIODevice::WriteOnly));
        trocado.write(chave.readAll());
    }
    // QFile::copy does not overwrite, so the good certificate has to be moved aside before the key
    // can take its path.
    QFile::rename(ca, ca + ".certo");
    QFile::copy(pasta.filePath("chave.pem"), ca);
    const Saida soChave = verificar(arquivo);
    EXPECT_EQ(soChave.codigo, 1);
    EXPECT_TRUE(soChave.erros.contains("database/ca_file: " + ca + " não é um certificado"))
        << soChave.erros.toStdString();
    QFile::remove(ca);
    QFile::rename(ca + ".certo", ca);
    const Saida certo = verificar(arquivo);
    EXPECT_EQ(certo.codigo, 0) << certo.erros.toStdString();
    // A certificate cut short in the mail keeps its PEM lines but is no certificate.
    {
        QFile inteiro(ca);
        ASSERT_TRUE(inteiro.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = inteiro.readAll().split('\n');
        QFile cortado(pasta.filePath("cortado.pem"));
        ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
        // Keeps the first half of the lines and adds a new end marker, the original one having
        // been cut off. A file of 20 lines splits into 21 pieces, the last one empty; 21 / 2 keeps
        // 10, the BEGIN line and nine of base64.
        cortado.write(linhas.mid(0, linhas.size() / 2).join('\n') +
                      "\n-----END CERTIFICATE-----\n");
    }
    QFile::rename(ca, ca + ".certo");
    QFile::copy(pasta.filePath("cortado.pem"), ca);
    const Saida cortado = verificar(arquivo);
    EXPECT_EQ(cortado.codigo, 1);
    EXPECT_TRUE(cortado.erros.contains("database/ca_file: " + ca + " não é um certificado"))
        << cortado.erros.toStdString();
    QFile::remove(ca);
    QFile::rename(ca + ".certo", ca);
    // Looks at the output of the earlier successful run, not at that of the cut certificate. The
    // address must appear whole, with both hosts, their ports and the query.
    for (const QString& linha : {"database/url           " + url + "  [" + arquivo + "]",
                                 "database/ca_file       " + ca + "  [" + arquivo + "]"})
        EXPECT_TRUE(certo.saida.contains(linha)) << linha.toStdString() << "\n"
                                                 << certo.saida.toStdString();
}

// A misspelt section or key would leave its setting at the default without a word: the check
// refuses it and names the nearest known one; [printer_ports] takes any port's name.
TEST(ConfigCheck, secaoOuChaveDesconhecidaNomeiaAMaisProxima) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    // esperado leaves out the path of the settings file, which the loop puts in front of it.
    struct Caso {
        QByteArray conteudo;
        QString esperado;  // empty: the file is in order
    };
    // The third case has a key before any section, so it is reported without a prefix. The last
    // escapes to a port named \\srv\zebra, which must pass as freely as LPT1.
    const Caso casos[] = {
        {"[databse]\nurl=sqlite:/tmp/p.db\n",
         "seção desconhecida [databse] (a conhecida mais próxima é [database])"},
        {"[database]\nuri=sqlite:/tmp/p.db\n",
         "chave desconhecida database/uri (a conhecida mais próxima é database/url)"},
        {"url=sqlite:/tmp/p.db\n",
         "chave desconhecida url (a conhecida mais próxima é database/url)"},
        {"[session]\nrole_pasword=x\n",
         "chave desconhecida session/role_pasword (a conhecida mais próxima é "
         "session/role_password)"},
        {"[traceability]\ncafile=/tmp/ca.pem\n",
         "chave desconhecida traceability/cafile (a conhecida mais próxima é "
         "traceability/ca_file)"},
        {"[metrics]\nlistem=9464\n",
         "chave desconhecida metrics/listem (a conhecida mais próxima é metrics/listen)"},
        {"[database]\nurl=sqlite:/tmp/p.db\n[printer_ports]\nLPT1=/dev/usb/lp0\n"
         "\\\\srv\\zebra=cups:zebra\n",
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo.toStdString());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        const Saida s = verificar(arquivo);
        // The valid file ends its round here; the checks below are for refused ones.
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(s.codigo, 0) << s.erros.toStdString();
            continue;
        }
        EXPECT_EQ(s.codigo, 1);
        EXPECT_TRUE(s.erros.contains(arquivo + ": " + c.esperado)) << s.erros.toStdString();
    }
}

// Where the station serves its metrics: shown with where it came from, and refused when it is no
// address the station could listen on.
TEST(ConfigCheck, enderecoDasMetricas) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    for (const char* valor : {"0.0.0.0:9464", "nove"}) {
        SCOPED_TRACE(valor);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[metrics]\nlisten=") + valor + "\n");
        f.close();
        const Saida s = verificar(arquivo);
        // Checked before the cases part: even the refused value is listed with its origin, so the
        // engineer sees which setting to correct. Passing both texts to one arg call keeps a "%"
        // sequence in the path from being replaced.
        EXPECT_TRUE(
            s.saida.contains(QString("metrics/listen         %1  [%2]").arg(valor, arquivo)))
            << s.saida.toStdString();
        // Wrapped in a QByteArray because == on two const char* would compare addresses, not text.
        if (QByteArray(valor) == "0.0.0.0:9464") {
            EXPECT_EQ(s.codigo, 0) << s.erros.toStdString();
        } else {
            EXPECT_EQ(s.codigo, 1);
            EXPECT_TRUE(s.erros.contains("metrics/listen: endereço de métricas inválido: nove"))
                << s.erros.toStdString();
        }
    }
}

// A file that is not text is refused, not read as no settings at all.
TEST(ConfigCheck, arquivoQueNaoETextoERecusado) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    // The first content needs its length of 3, as a plain C string would end at the leading NUL.
    // In the second, 0xE7 opens a three-byte UTF-8 sequence that "a" cannot continue; that "a" is
    // written \x61 because the compiler would take a plain one as a further hex digit of \xe7.
    for (const QByteArray& conteudo :
         {QByteArray("[database]\nurl=sqlite:/tmp/p.db\n") + QByteArray("\0\x01\x02", 3),
          QByteArray("[database]\nurl=sqlite:/tmp/pla\xe7\x61.db\n")}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        const Saida s = verificar(arquivo);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_TRUE(s.erros.contains("O arquivo de configuração " + arquivo + " não é texto"))
            << s.erros.toStdString();
    }
}

// run goes on with an unknown key, and says so first.
TEST(ConfigRun, chaveDesconhecidaEAvisada) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("pesagem-abate.conf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[station]\ncode_page=CP850\n");
    f.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PESAGEM_CONFIG", arquivo);
    env.insert("PESAGEM_DATABASE", "sqlite:" + pasta.filePath("planta.db"));
    // With no display to open, run ends by itself with a message, which is what lets the wait
    // below finish.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", {"run"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(erros.contains("pesagem-abate run: aviso: " + arquivo +
                               ": chave desconhecida station/code_page (a conhecida mais "
                               "próxima é station/codepage)"))
        << erros.toStdString();
    // This message comes from a later step than the settings, so its presence shows that the
    // unknown key did not stop the program.
    EXPECT_TRUE(erros.contains("não há tela gráfica")) << erros.toStdString();  // it went on
}
