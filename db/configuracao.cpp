#include "configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace pesagem::db {

namespace {
QString env(const char* nome) { return qEnvironmentVariable(nome); }

QString arquivoConfiguracao() {
    if (qEnvironmentVariableIsSet("PESAGEM_CONFIG")) return env("PESAGEM_CONFIG");
    const QString usuario = QDir::homePath() + "/.config/pesagem-abate/pesagem-abate.conf";
    if (QFileInfo::exists(usuario)) return usuario;
    const QString sistema = QStringLiteral("/etc/pesagem-abate/pesagem-abate.conf");
    if (QFileInfo::exists(sistema)) return sistema;
    return {};
}
}  // namespace

QString Configuracao::urlPadrao() {
    QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    if (dados.isEmpty()) dados = QDir::homePath() + "/.local/share";
    return "sqlite:" + dados + "/pesagem-abate/planta.db";
}

Configuracao Configuracao::carregar() {
    Configuracao c;
    c.arquivo = arquivoConfiguracao();
    if (!c.arquivo.isEmpty()) {
        QSettings s(c.arquivo, QSettings::IniFormat);
        c.urlBanco = s.value("database/url").toString();
        c.senhaBanco = s.value("database/password").toString();
        c.papel = s.value("session/role", c.papel).toString();
        c.senhaPapel = s.value("session/role_password").toString();
        c.paginaCodigo = s.value("station/codepage", c.paginaCodigo).toString();
        c.arquivoCARastreabilidade = s.value("traceability/ca_file").toString();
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
    sobrepor(c.arquivoCARastreabilidade, "PESAGEM_TRACE_CA_FILE");
    if (c.urlBanco.isEmpty()) c.urlBanco = urlPadrao();
    return c;
}

}  // namespace pesagem::db
