#pragma once
#include <QList>
#include <QPair>
#include <QString>

namespace pesagem::db {

struct ServidorBanco {
    QString host;  // a name, an address, or a socket folder (starting with /)
    int porta = 5432;
    QString texto() const;  // host:port, an IPv6 address in brackets
};

// A plant database address: "sqlite:PATH" or
// "postgresql://user@host:port[,host2:port2...]/dbname[?option=value&...]".
// Several servers are a primary and its standbys: a session goes to the first that takes writes.
// The options are libpq's connection options a plant needs (TLS, target_session_attrs); a
// password never travels in the URL: it comes from the installation settings.
struct UrlBanco {
    enum class Tipo { SQLite, PostgreSQL };
    Tipo tipo = Tipo::SQLite;
    QString caminho;  // SQLite file
    QString usuario, banco;
    QList<ServidorBanco> servidores;        // PostgreSQL: in the order they are tried
    QList<QPair<QString, QString>> opcoes;  // in the order written

    QString opcao(const QString& nome) const;  // empty when not given
    void definirOpcao(const QString& nome, const QString& valor);
    // The servers as libpq takes them: "h1,h2" and "p1,p2".
    QString hosts() const;
    QString portas() const;
    // With the plant's certificate authority, a session checks the server's certificate and name
    // (sslmode=verify-full) unless the URL asks otherwise; the URL's own sslrootcert wins.
    UrlBanco comAutoridade(const QString& arquivoCA) const;

    // Throws pesagem::Erro naming what is wrong with the text.
    static UrlBanco ler(const QString& texto);
    QString texto() const;
};

}  // namespace pesagem::db
