// https: the service's certificate checked against the system's store and the plant's own
// authority from the settings; never accepted otherwise.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "apoio_rastreabilidade.h"

namespace pesagem::teste {
namespace {

// A test authority, a server certificate it signed for 127.0.0.1, and an unrelated authority.
class Certificados {
public:
    // Each step runs only if the one before it succeeded, since && stops at the first false. The
    // order matters: the authority's key and certificate must exist before they sign srv.csr, and
    // ext.cnf must be written before the signing step reads it.
    Certificados() {
        const QString d = pasta_.path();
        ok_ = openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", d + "/ca.key", "-out", ca(), "-days", "2", "-subj",
                       "/CN=Autoridade da Planta (teste)", "-addext",
                       "basicConstraints=critical,CA:TRUE", "-addext",
                       "keyUsage=critical,keyCertSign,cRLSign"}) &&
              openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", d + "/outra.key", "-out", outraCa(), "-days", "2",
                       "-subj", "/CN=Outra Autoridade", "-addext",
                       "basicConstraints=critical,CA:TRUE"}) &&
              openssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", chave(), "-out", d + "/srv.csr", "-subj", "/CN=127.0.0.1"}) &&
              escreverExtensoes(d + "/ext.cnf") &&
              openssl({"x509", "-req", "-in", d + "/srv.csr", "-CA", ca(), "-CAkey", d + "/ca.key",
                       "-CAcreateserial", "-out", certificado(), "-days", "2", "-extfile",
                       d + "/ext.cnf"});
    }
    bool ok() const { return ok_; }
    // The same server's certificate, signed by the same authority, valid only in 2020.
    bool criarExpirado() {
        // Reuses srv.csr and the authority's files, so the constructor must have succeeded first.
        // The request carries the server's public key, so chave() fits this certificate as well as
        // the valid one.
        const QString d = pasta_.path();
        // The openssl ca command keeps its records in files: index.txt, created empty just by
        // opening it, and serial, which holds the next number to assign.
        QFile indice(d + "/index.txt"), serie(d + "/serial"), cnf(d + "/ca.cnf");
        if (!indice.open(QIODevice::WriteOnly) || !serie.open(QIODevice::WriteOnly) ||
            !cnf.open(QIODevice::WriteOnly))
            return false;
        serie.write("1000\n");
        cnf.write("[ca]\ndefault_ca=d\n[d]\ndatabase=" + (d + "/index.txt").toUtf8() +
                  "\nnew_certs_dir=" + d.toUtf8() + "\nserial=" + (d + "/serial").toUtf8() +
                  "\ndefault_md=sha256\npolicy=p\n[p]\ncommonName=supplied\n");
        // The child process reads these files by name, so their content has to leave the QFile
        // buffers before it starts.
        indice.close();
        serie.close();
        cnf.close();
        // Takes the same extensions as the valid certificate, so that the dates are what sets the
        // two apart. With -batch openssl does not stop to ask for confirmation.
        return openssl({"ca", "-batch", "-notext", "-config", d + "/ca.cnf", "-cert", ca(),
                        "-keyfile", d + "/ca.key", "-in", d + "/srv.csr", "-out", expirado(),
                        "-startdate", "20200101000000Z", "-enddate", "20200102000000Z", "-extfile",
                        d + "/ext.cnf"});
    }
    QString expirado() const { return pasta_.filePath("expirado.pem"); }
    QString ca() const { return pasta_.filePath("ca.pem"); }
    QString outraCa() const { return pasta_.filePath("outra.pem"); }
    QString certificado() const { return pasta_.filePath("srv.pem"); }
    QString chave() const { return pasta_.filePath("srv.key"); }
    QString erro;

private:
    bool openssl(const QStringList& args) {
        QProcess p;
        p.start("openssl", args);
        // waitForFinished is false when openssl could not be started or is still running after 30
        // seconds; a nonzero exit code means that it ran and failed.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            erro = QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
            return false;
        }
        return true;
    }
    bool escreverExtensoes(const QString& arquivo) {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(
            "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
            "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
        return true;
    }
    QTemporaryDir pasta_;
    bool ok_ = false;
};

class Https : public TesteRastreabilidade {
protected:
    // The base SetUp runs last, so both paths are already set when it does its part.
    void SetUp() override {
        ASSERT_TRUE(certificados.ok()) << certificados.erro.toStdString();
        certificado = certificados.certificado().toStdString();
        chave = certificados.chave().toStdString();
        TesteRastreabilidade::SetUp();
    }
    // Sends one weight with the given authority file. The log is emptied first, so that logs()
    // afterwards holds the rows of this report alone.
    bool reportarCom(const QString& arquivoCA) {
        conexao().configuracao.arquivoCARastreabilidade = arquivoCA;
        executar("DELETE FROM integracao_log");
        TClientDataSet ds = peso(QDate(2024, 5, 10), 1, 1, 250);
        return cliente().AtualizaPesoEcotraceMETODO(ds);
    }
    Certificados certificados;
};

TEST_P(Https, AutoridadeDaPlantaAceitaOutrasRecusadas) {
    ASSERT_EQ(servico->url().rfind("https://", 0), 0u);
    EXPECT_TRUE(reportarCom(certificados.ca()));
    EXPECT_EQ(logs().value(0).situacao, "Executada");

    // Without the plant's authority the system's store does not know the certificate.
    EXPECT_FALSE(reportarCom({}));
    // One row for each of the three attempts: a refused certificate is retried like other
    // failures.
    auto l = logs();
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].mensagem.startsWith("Autenticação falhou: SSL certificate problem"))
        << l[0].mensagem.toStdString();

    EXPECT_FALSE(reportarCom(certificados.outraCa()));
    EXPECT_TRUE(logs().value(0).mensagem.contains("certificate"))
        << logs().value(0).mensagem.toStdString();

    // A configured file that does not exist is an error with its own message, not a silent return
    // to the system's store.
    EXPECT_FALSE(reportarCom(certificados.ca() + ".nao-existe"));
    EXPECT_EQ(logs().value(0).mensagem,
              "Autenticação falhou: Arquivo de autoridade certificadora "
              "não encontrado: " +
                  certificados.ca() + ".nao-existe");
    // Only the successful report's two requests reached the service.
    EXPECT_EQ(servico->quantidadeRequisicoes(), 2u);
}

TEST_P(Https, NomeDoServidorConferidoComOCertificado) {
    executar("UPDATE integracao_api SET url = :u",
             {{"u", QString("https://localhost:%1").arg(servico->porta())}});
    EXPECT_FALSE(reportarCom(certificados.ca()));
    EXPECT_TRUE(logs().value(0).mensagem.contains("certificate"))
        << logs().value(0).mensagem.toStdString();
}

// A certificate past its end date is named as expired, so that the plant knows what to renew.
TEST_P(Https, CertificadoExpiradoDitoExpirado) {
    ASSERT_TRUE(certificados.criarExpirado()) << certificados.erro.toStdString();
    // A second service is needed because the fixture's own one holds the valid certificate. The
    // credentials stay the same, so expiry is the only obstacle.
    servico::Opcoes o;
    o.cnpj = kCnpj;
    o.usuario = kUsuario;
    o.senha = kSenha;
    o.certificado = certificados.expirado().toStdString();
    o.chave = certificados.chave().toStdString();
    servico::Servico vencido(o);
    vencido.iniciar();
    executar("UPDATE integracao_api SET url = :u", {{"u", QString::fromStdString(vencido.url())}});
    EXPECT_FALSE(reportarCom(certificados.ca()));
    const QString mensagem = logs().value(0).mensagem;
    EXPECT_TRUE(mensagem.startsWith("Autenticação falhou: Certificado do serviço expirado ("))
        << mensagem.toStdString();
    // The refusal comes during the TLS handshake, before the credentials or the weight are sent.
    EXPECT_EQ(vencido.quantidadeRequisicoes(), 0u);
}

PESAGEM_AMBOS_BANCOS(Https);

}  // namespace
}  // namespace pesagem::teste
