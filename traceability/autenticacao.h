#pragma once
// The credentials of one integration API for one company, read from the registry: the company's
// CNPJ (digits only), the API user and password, the base URL with its host and port.
#include <QString>

namespace pesagem {

class TFMXAutenticacao {
public:
    // Reads through the connection of the alias ADBNAME; the API by name (upper case) when AIDAPI
    // is 0, else by id. Throws "Atenção! URL não informada na API ECOTRACE" without a URL.
    TFMXAutenticacao(const QString& ADBNAME, int ACodigoEmpresa, const QString& ANomeAPI,
                     int AIDAPI);

    QString EMAIL;
    QString SENHA;  // never printed nor logged
    QString CNPJ;
    QString DBNAME;
    QString PORTA;
    QString HOST;
    QString BASEURL;
};

}  // namespace pesagem
