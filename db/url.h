#pragma once
#include <QString>

namespace pesagem::db {

// A plant database address: "sqlite:PATH" or "postgresql://user@host:port/dbname".
// A password never travels in the URL; it comes from the installation settings.
struct UrlBanco {
    enum class Tipo { SQLite, PostgreSQL };
    Tipo tipo = Tipo::SQLite;
    QString caminho;  // SQLite file
    QString usuario, host, banco;
    int porta = 5432;

    // Throws pesagem::Erro naming what is wrong with the text.
    static UrlBanco ler(const QString& texto);
    QString texto() const;
};

}  // namespace pesagem::db
