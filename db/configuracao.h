#pragma once
// Installation settings: where the plant database is, the session role and its password, the code
// page. Read from a configuration file and the environment; nothing is built into the program.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace pesagem::db {

struct Configuracao {
    QString urlBanco;  // database URL (sqlite:PATH or postgresql://user@host:port[,...]/db)
    // The plant's certificate authority (PEM): every PostgreSQL session checks the server's
    // certificate against it and its name against the URL's (sslmode=verify-full).
    QString arquivoCABanco;
    QString senhaBanco;  // password of the database account (PostgreSQL)
    QString papel = QStringLiteral("TELUM_USER");
    QString senhaPapel;  // password of the session role
    QString paginaCodigo = QStringLiteral("Windows-1252");
    QString arquivo;       // the last configuration file read, empty if none
    QStringList arquivos;  // every file read, in order, each over the ones before it
    QString aviso;         // about the file (a password others can read), also on standard error
    // Sections and keys of the files the station does not know, each with the nearest known
    // name: `config check` refuses them, `run` warns.
    QStringList desconhecidas;
    // Windows printer ports a plant's data may name (LPT1, COM1, PRN, \\server\share) and the
    // Linux port each stands for: a device or file path, cups:QUEUE, or tcp://HOST:PORT.
    QList<QPair<QString, QString>> portasImpressora;
    // An extra certificate authority (PEM file) the traceability service's https certificate may
    // chain to, besides the system's store: a plant's own authority.
    QString arquivoCARastreabilidade;
    // Where the station serves its metrics and health answer (PORT or HOST:PORT); empty: off.
    QString enderecoMetricas;
    // Where each setting in force came from, by its file key ("database/url", "printer_ports"):
    // a file's path or "$VARIABLE"; a setting missing here has its default.
    QMap<QString, QString> origens;

    // /etc/pesagem-abate/pesagem-abate.conf, then the user's $XDG_CONFIG_HOME (~/.config)
    // /pesagem-abate/pesagem-abate.conf over it, then the environment over both; $PESAGEM_CONFIG,
    // when set, is the only file read. Throws pesagem::Erro naming the file when $PESAGEM_CONFIG
    // names one that does not exist or a file cannot be read.
    static Configuracao carregar();
    static QString arquivoSistema();  // /etc/pesagem-abate/pesagem-abate.conf
    static QString arquivoUsuario();  // the user's file, whether it exists or not
    static QString urlPadrao();  // the embedded default: a SQLite file in the user's data folder
    // "NAME=TARGET" pairs separated by ";" (the form of PESAGEM_PRINTER_PORTS).
    static QList<QPair<QString, QString>> lerPortas(const QString& texto);
};

}  // namespace pesagem::db
