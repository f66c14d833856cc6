#include "planta.h"

#include <QCoreApplication>
#include <QUrl>
#include <memory>

#include "backend.h"
#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "url.h"

namespace servico {

CadastroPlanta lerCadastroPlanta(const std::string& url) {
    // The SQL drivers are plugins, found through an application object.
    static int argc = 1;
    // QCoreApplication keeps references to argc and argv, so both must outlive it; static storage
    // guarantees that.
    static char nome[] = "pesagem-abate-servico-rastreabilidade";
    static char* argv[] = {nome, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // An application that already exists is reused. One made here lives until the function
    // returns, after the database object inside the try block is gone.
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    try {
        pesagem::db::TDatabase banco("Planta");
        if (!url.empty()) banco.configuracao.urlBanco = QString::fromStdString(url);
        banco.Params = {"SERVER NAME=" + banco.configuracao.urlBanco};
        // Opening a SQLite file that is not there would make an empty one.
        const pesagem::db::UrlBanco endereco =
            pesagem::db::UrlBanco::ler(banco.configuracao.urlBanco);
        if (!pesagem::db::backendDe(endereco).existe(endereco))
            throw pesagem::Erro("a planta " + endereco.texto() +
                                " não existe (pesagem-abate init-db --demo a cria)");
        banco.Open();
        CadastroPlanta c;
        pesagem::db::TQuery empresa(banco, {}, "SELECT CGC FROM EMPRESA WHERE CODIGO_EMPRESA = 1");
        empresa.Open();
        // With no company 1 the CNPJ stays empty and the caller decides whether that is an error.
        // Punctuation is dropped: "11.222.333/0001-44" becomes "11222333000144".
        if (!empresa.IsEmpty())
            c.cnpj = empresa.asString("CGC").remove('/').remove('-').remove('.').toStdString();
        pesagem::db::TQuery api(banco, {},
                                "SELECT USUARIO, SENHA, URL FROM INTEGRACAO_API"
                                " WHERE UPPER(NOME) = 'ECOTRACE'");
        api.Open();
        if (api.IsEmpty())
            throw pesagem::Erro("a planta " + banco.configuracao.urlBanco +
                                " não tem o cadastro da API ECOTRACE (pesagem-abate init-db "
                                "--demo o cria)");
        c.usuario = api.asString("USUARIO").toStdString();
        c.senha = api.asString("SENHA").toStdString();
        // QUrl gives -1 unless the port is written out; the scheme's usual port is not assumed.
        c.porta = QUrl(api.asString("URL")).port(-1);
        return c;
    } catch (const pesagem::Erro& e) {
        throw std::runtime_error(e.mensagem().toStdString());
    }
}

}  // namespace servico
