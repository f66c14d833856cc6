#include "url.h"

#include <QCoreApplication>
#include <QUrl>

#include "erros.h"

namespace pesagem::db {

UrlBanco UrlBanco::ler(const QString& texto) {
    const QString t = texto.trimmed();
    UrlBanco u;
    if (t.startsWith("sqlite:")) {
        u.tipo = Tipo::SQLite;
        u.caminho = t.mid(7);
        if (u.caminho.startsWith("//")) u.caminho = u.caminho.mid(2);
        if (u.caminho.isEmpty())
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\" não indica o arquivo SQLite")
                           .arg(texto));
        return u;
    }
    if (t.startsWith("postgresql://") || t.startsWith("postgres://")) {
        const QUrl url(t, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            throw Erro(QCoreApplication::translate("pesagem::db::UrlBanco",
                                                   "Endereço do banco inválido: \"%1\"")
                           .arg(texto));
        if (!url.password().isEmpty())
            throw Erro(QCoreApplication::translate(
                "pesagem::db::UrlBanco",
                "Endereço do banco inválido: a senha não pode vir no endereço; "
                "use a configuração ou PGPASSWORD"));
        u.tipo = Tipo::PostgreSQL;
        u.usuario = url.userName();
        u.host = url.host();
        u.porta = url.port(5432);
        u.banco = url.path().mid(1);
        if (u.banco.isEmpty() || u.banco.contains('/'))
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\" não indica o banco de dados")
                           .arg(texto));
        return u;
    }
    throw Erro(
        QCoreApplication::translate("pesagem::db::UrlBanco",
                                    "Endereço do banco inválido: \"%1\" (use sqlite:CAMINHO ou "
                                    "postgresql://usuario@host:porta/banco)")
            .arg(texto));
}

QString UrlBanco::texto() const {
    if (tipo == Tipo::SQLite) return "sqlite:" + caminho;
    return QString("postgresql://%1%2%3:%4/%5")
        .arg(usuario, usuario.isEmpty() ? "" : "@", host)
        .arg(porta)
        .arg(banco);
}

}  // namespace pesagem::db
