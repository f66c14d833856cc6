#include "url.h"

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
            throw Erro("Endereço do banco inválido: \"" + texto + "\" não indica o arquivo SQLite");
        return u;
    }
    if (t.startsWith("postgresql://") || t.startsWith("postgres://")) {
        const QUrl url(t, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            throw Erro("Endereço do banco inválido: \"" + texto + "\"");
        if (!url.password().isEmpty())
            throw Erro("Endereço do banco inválido: a senha não pode vir no endereço; use a "
                       "configuração ou PGPASSWORD");
        u.tipo = Tipo::PostgreSQL;
        u.usuario = url.userName();
        u.host = url.host();
        u.porta = url.port(5432);
        u.banco = url.path().mid(1);
        if (u.banco.isEmpty() || u.banco.contains('/'))
            throw Erro("Endereço do banco inválido: \"" + texto + "\" não indica o banco de dados");
        return u;
    }
    throw Erro("Endereço do banco inválido: \"" + texto +
               "\" (use sqlite:CAMINHO ou postgresql://usuario@host:porta/banco)");
}

QString UrlBanco::texto() const {
    if (tipo == Tipo::SQLite) return "sqlite:" + caminho;
    return QString("postgresql://%1%2%3:%4/%5")
        .arg(usuario, usuario.isEmpty() ? "" : "@", host)
        .arg(porta)
        .arg(banco);
}

}  // namespace pesagem::db
