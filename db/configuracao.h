#pragma once
// Installation settings: where the plant database is, the session role and its password, the code
// page. Read from a configuration file and the environment; nothing is built into the program.
#include <QString>

namespace pesagem::db {

struct Configuracao {
    QString urlBanco;    // database URL (sqlite:PATH or postgresql://user@host:port/db)
    QString senhaBanco;  // password of the database account (PostgreSQL)
    QString papel = QStringLiteral("TELUM_USER");
    QString senhaPapel;  // password of the session role
    QString paginaCodigo = QStringLiteral("Windows-1252");
    // An extra certificate authority (PEM file) the traceability service's https certificate may
    // chain to, besides the system's store: a plant's own authority.
    QString arquivoCARastreabilidade;
    QString arquivo;  // the configuration file that was read, empty if none

    // File: $PESAGEM_CONFIG, else ~/.config/pesagem-abate/pesagem-abate.conf, else
    // /etc/pesagem-abate/pesagem-abate.conf. Environment variables override the file.
    static Configuracao carregar();
    static QString urlPadrao();  // the embedded default: a SQLite file in the user's data folder
};

}  // namespace pesagem::db
