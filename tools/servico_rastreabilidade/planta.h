#pragma once
// What the demo plant registered for its traceability service: the company's CNPJ, the API's
// user and password, and the port of its URL. With it the stand-in serves the plant that
// `pesagem-abate init-db --demo` made, with nothing copied by hand.
#include <string>

namespace servico {

struct CadastroPlanta {
    std::string cnpj, usuario, senha;
    int porta = -1;  // -1 when the registered URL names none
};

// From the plant at url (empty: the configured one), for company 1. Throws std::runtime_error
// with the reason (settings that cannot be read, no plant, no ECOTRACE registry).
CadastroPlanta lerCadastroPlanta(const std::string& url);

}  // namespace servico
