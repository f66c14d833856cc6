#include "configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <mutex>

#include "erros.h"

namespace pesagem::db {

namespace {
QString env(const char* nome) { return qEnvironmentVariable(nome); }

QString arquivoConfiguracao() {
    if (!qEnvironmentVariableIsEmpty("PESAGEM_CONFIG")) {
        // Named on purpose: a file that is not there is a mistake, not "no settings".
        const QString indicado = env("PESAGEM_CONFIG");
        if (!QFileInfo::exists(indicado))
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::Configuracao",
                           "O arquivo de configuração indicado em PESAGEM_CONFIG não existe: %1")
                           .arg(indicado));
        return indicado;
    }
    const QString usuario = QDir::homePath() + "/.config/pesagem-abate/pesagem-abate.conf";
    if (QFileInfo::exists(usuario)) return usuario;
    const QString sistema = QStringLiteral("/etc/pesagem-abate/pesagem-abate.conf");
    if (QFileInfo::exists(sistema)) return sistema;
    return {};
}

// Once per file and process: the settings are read each time a connection is made.
void avisarUmaVez(const QString& arquivo, const QString& aviso) {
    static std::mutex trava;
    static QSet<QString> avisados;
    std::lock_guard guarda(trava);
    if (avisados.contains(arquivo)) return;
    avisados.insert(arquivo);
    QTextStream(stderr) << aviso << Qt::endl;
}

// The [printer_ports] section, read as it stands: QSettings would take the backslashes of a
// printer share for its own escapes and groups.
QList<QPair<QString, QString>> lerSecaoPortas(const QString& arquivo) {
    QList<QPair<QString, QString>> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    bool naSecao = false;
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (linha.startsWith('[')) {
            naSecao = linha.compare("[printer_ports]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || linha.isEmpty() || linha.startsWith(';') || linha.startsWith('#')) continue;
        r += Configuracao::lerPortas(linha);
    }
    return r;
}
}  // namespace

QList<QPair<QString, QString>> Configuracao::lerPortas(const QString& texto) {
    QList<QPair<QString, QString>> r;
    for (const QString& par : texto.split(';')) {
        const int igual = par.indexOf('=');
        if (igual <= 0) continue;
        const QString nome = par.left(igual).trimmed(), alvo = par.mid(igual + 1).trimmed();
        if (!nome.isEmpty() && !alvo.isEmpty()) r << qMakePair(nome, alvo);
    }
    return r;
}

QString Configuracao::urlPadrao() {
    QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    if (dados.isEmpty()) dados = QDir::homePath() + "/.local/share";
    return "sqlite:" + dados + "/pesagem-abate/planta.db";
}

Configuracao Configuracao::carregar() {
    Configuracao c;
    c.arquivo = arquivoConfiguracao();
    if (!c.arquivo.isEmpty()) {
        // QSettings reads what it can and says nothing: a file it cannot read would leave the
        // station on the default database.
        QFile f(c.arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Erro(
                QCoreApplication::translate("pesagem::db::Configuracao",
                                            "Não foi possível ler o arquivo de configuração %1: %2")
                    .arg(c.arquivo, f.errorString()));
        f.close();
        QSettings s(c.arquivo, QSettings::IniFormat);
        if (s.status() != QSettings::NoError)
            throw Erro(
                QCoreApplication::translate("pesagem::db::Configuracao",
                                            "Não foi possível ler o arquivo de configuração %1")
                    .arg(c.arquivo));
        c.urlBanco = s.value("database/url").toString();
        c.senhaBanco = s.value("database/password").toString();
        c.papel = s.value("session/role", c.papel).toString();
        c.senhaPapel = s.value("session/role_password").toString();
        c.paginaCodigo = s.value("station/codepage", c.paginaCodigo).toString();
        c.portasImpressora = lerSecaoPortas(c.arquivo);
        c.arquivoCARastreabilidade = s.value("traceability/ca_file").toString();
        const bool temSenha = !c.senhaBanco.isEmpty() || !c.senhaPapel.isEmpty();
        if (temSenha && QFileInfo(c.arquivo).permissions().testFlag(QFile::ReadOther)) {
            c.aviso = "Aviso: o arquivo de configuração " + c.arquivo +
                      " guarda uma senha e pode ser lido por qualquer usuário desta máquina; "
                      "restrinja-o (chmod o-rwx " +
                      c.arquivo + ").";
            avisarUmaVez(c.arquivo, c.aviso);
        }
    }
    auto sobrepor = [](QString& campo, const char* var) {
        if (qEnvironmentVariableIsSet(var)) campo = qEnvironmentVariable(var);
    };
    sobrepor(c.urlBanco, "PESAGEM_DATABASE");
    if (c.senhaBanco.isEmpty()) sobrepor(c.senhaBanco, "PGPASSWORD");
    sobrepor(c.senhaBanco, "PESAGEM_DB_PASSWORD");
    sobrepor(c.papel, "PESAGEM_ROLE");
    sobrepor(c.senhaPapel, "PESAGEM_ROLE_PASSWORD");
    sobrepor(c.paginaCodigo, "PESAGEM_CODEPAGE");
    if (qEnvironmentVariableIsSet("PESAGEM_PRINTER_PORTS"))
        c.portasImpressora = lerPortas(qEnvironmentVariable("PESAGEM_PRINTER_PORTS"));
    sobrepor(c.arquivoCARastreabilidade, "PESAGEM_TRACE_CA_FILE");
    if (c.urlBanco.isEmpty()) c.urlBanco = urlPadrao();
    return c;
}

}  // namespace pesagem::db
