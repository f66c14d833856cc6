/*
 * Turns a label request into the named parameters of a layout's SQL. One static table pairs each
 * name with a type and a function that reads the request. The template path first builds a list of
 * the names its SQL declares and then binds the query from that list; the register path binds
 * straight from the request. Both rely on converter(), which gives NULL a type and refuses a value
 * that does not fit, though the register path treats a few names apart. The text helpers at the
 * end serve the error messages as well as the labels.
 */
#include "etiqueta.h"

#include <cmath>
#include <functional>
#include <limits>

#include "db/consulta.h"
#include "db/erros.h"
#include "db/texto_oracle.h"
#include "host/formatos.h"
#include "host/funcoes.h"
#include "scale/formato_numerico.h"

namespace pesagem {

namespace {

using T = TipoDados;

// A date member never set is Delphi's date 0.
QVariant data(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

// Looks the station up by name with upper case asked for on both sides. The lookup runs again on
// each call, as no result is kept here.
QVariant maquina() {
    return buscarValor("PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)", std::nullopt,
                       maiusculasAscii(nomeEstacao()));
}

struct ParametroNomeado {
    const char* nome;
    TipoDados tipo;
    // True for names only the template path offers. The register path skips them, so there they
    // end as names without a value.
    bool soTemplate;
    // Called only once the SQL is known to declare the name, so a layout that does not use MAQUINA
    // never pays for its lookup.
    std::function<QVariant(const TEtiqueta&)> valor;
};

// The vocabulary of a layout SQL, in the order the parameter list is built.
const std::vector<ParametroNomeado>& tabela() {
    // Built once, on the first call. Some names are synonyms and read the same member: PESO and
    // PESO_LIQUIDO both give pesoLiquido, EMPRESA and CODIGO_EMPRESA both give codigoEmpresa.
    static const std::vector<ParametroNomeado> t = {
        {"ID_LOTE_ENTRADA", T::ftFloat, false, [](const TEtiqueta& e) { return e.idLoteEntrada; }},
        {"NUMERO_CAIXA", T::ftString, false,
         [](const TEtiqueta& e) { return QVariant(e.numeroCaixa); }},
        {"ID_IDIOMA", T::ftFloat, false, [](const TEtiqueta& e) { return e.idIdioma; }},
        {"MAQUINA", T::ftString, false, [](const TEtiqueta&) { return maquina(); }},
        {"DATA_IMPRESSA", T::ftDateTime, false,
         [](const TEtiqueta& e) { return data(e.dataImpressa); }},
        {"DATA_PRODUCAO", T::ftDateTime, false,
         [](const TEtiqueta& e) { return data(e.dataProducao); }},
        {"DATA", T::ftDateTime, true, [](const TEtiqueta& e) { return data(e.dataProducao); }},
        {"PESO", T::ftFloat, false, [](const TEtiqueta& e) { return QVariant(e.pesoLiquido); }},
        {"NUMERO_LOTE", T::ftFloat, false,
         [](const TEtiqueta& e) { return QVariant(e.numeroLote); }},
        {"DATA_VALIDADE", T::ftDateTime, false,
         [](const TEtiqueta& e) { return data(e.dataValidade); }},
        {"QUANTIDADE", T::ftFloat, false, [](const TEtiqueta& e) { return QVariant(e.qtdPC); }},
        {"CODIGO_PRODUTO", T::ftString, false,
         [](const TEtiqueta& e) { return QVariant(e.codigoProduto); }},
        {"TARA_CAIXA", T::ftFloat, false, [](const TEtiqueta& e) { return QVariant(e.taraCaixa); }},
        {"TARA_EMBALAGEM", T::ftFloat, false,
         [](const TEtiqueta& e) { return QVariant(e.taraEmbalagem); }},
        {"PESO_BRUTO", T::ftFloat, false, [](const TEtiqueta& e) { return QVariant(e.pesoBruto); }},
        {"PESO_LIQUIDO", T::ftFloat, false,
         [](const TEtiqueta& e) { return QVariant(e.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", T::ftFloat, false,
         [](const TEtiqueta& e) { return QVariant(e.sequencialProduto); }},
        {"CODIGO_EMPRESA", T::ftFloat, false, [](const TEtiqueta& e) { return e.codigoEmpresa; }},
        {"EMPRESA", T::ftFloat, false, [](const TEtiqueta& e) { return e.codigoEmpresa; }},
        {"CLIENTE", T::ftFloat, false, [](const TEtiqueta& e) { return e.codigoCliente; }},
        {"CODIGO_FABRICA", T::ftString, false,
         [](const TEtiqueta& e) { return QVariant(e.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", T::ftString, false,
         [](const TEtiqueta& e) { return e.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", T::ftFloat, false,
         [](const TEtiqueta& e) { return e.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", T::ftFloat, false,
         [](const TEtiqueta& e) { return e.idCarcacaPesagem; }},
        {"CRACHA", T::ftString, false, [](const TEtiqueta& e) { return QVariant(e.cracha); }},
        {"DATA_ABATE", T::ftDateTime, false, [](const TEtiqueta& e) { return e.dataAbate; }},
        {"EMPRESA_CONECTADA", T::ftFloat, false,
         [](const TEtiqueta&) { return QVariant(empresaSessao()); }},
        {"ID_PALLET", T::ftFloat, false, [](const TEtiqueta& e) { return e.idPallet; }},
        {"ID_GANCHEIRA", T::ftFloat, false, [](const TEtiqueta& e) { return e.idGancheira; }},
        {"BANDA", T::ftInteger, false, [](const TEtiqueta& e) { return QVariant(e.banda); }},
        {"RASTREABILIDADE", T::ftString, true,
         [](const TEtiqueta& e) { return QVariant(e.rastreabilidade); }},
        {"ID_TABELA_PCP", T::ftFloat, true, [](const TEtiqueta& e) { return e.idTabelaPcp; }},
        {"ID_ITEM_TABELA_PCP", T::ftFloat, true,
         [](const TEtiqueta& e) { return e.idItemTabelaPcp; }},
    };
    return t;
}

bool declara(const QStringList& nomes, const QString& nome) {
    for (const QString& n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QMetaType metaTipo(TipoDados t) {
    switch (t) {
        case T::ftInteger:
            return QMetaType::fromType<int>();
        case T::ftFloat:
            return QMetaType::fromType<double>();
        case T::ftDateTime:
            return QMetaType::fromType<QDateTime>();
        case T::ftString:
            break;
    }
    return QMetaType::fromType<QString>();
}

// The value declared with its type, as the database layer takes it; false when it refuses it.
bool converter(const QVariant& valor, TipoDados tipo, QVariant& saida) {
    if (!valor.isValid() || valor.isNull()) {
        // A null that still carries its type, so the database layer can tell a missing number from
        // a missing date or text.
        saida = QVariant(metaTipo(tipo));
        return true;
    }
    bool ok = true;
    switch (tipo) {
        case T::ftString:
            saida = textoValor(valor);
            break;
        case T::ftInteger: {
            const double d = valor.metaType().id() == QMetaType::QString
                                 ? lerNumero(valor.toString(), &ok)
                                 : valor.toDouble(&ok);
            // A number outside the range of int is refused, and so is NaN, which fails both
            // comparisons. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
            ok = ok && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
            saida = int(std::lround(d));
            break;
        }
        case T::ftFloat: {
            const int id = valor.metaType().id();
            // A date is never taken as a number: the caller gets a refusal and raises its message.
            if (id == QMetaType::QDate || id == QMetaType::QDateTime) return false;
            saida =
                id == QMetaType::QString ? lerNumero(valor.toString(), &ok) : valor.toDouble(&ok);
            break;
        }
        case T::ftDateTime:
            // A date stays a date: SQLite compares dates as text, and a date column holds no time.
            if (valor.metaType().id() == QMetaType::QDate) {
                saida = valor;
                ok = valor.toDate().isValid();
            } else {
                // Refused when what comoDataHora returns holds no valid date and time.
                saida = db::comoDataHora(valor);
                ok = saida.toDateTime().isValid();
            }
            break;
    }
    return ok;
}

}  // namespace

// The list takes over the pointer, so the caller must not delete it. The result is the index that
// Get accepts.
int TParametrosEtiquetaList::Add(TParametrosEtiqueta* valor) {
    itens_.emplace_back(valor);
    return int(itens_.size()) - 1;
}

TParametrosEtiqueta* TParametrosEtiquetaList::GetParam(const QString& ParamName) const {
    for (const auto& p : itens_)
        if (p->nome.toUpper() == ParamName.toUpper()) return p.get();
    return nullptr;
}

void montarParametrosTemplate(const TEtiqueta& etiqueta, const QString& sqlLayout,
                              TParametrosEtiquetaList& lista) {
    // The walk follows the table, not the SQL, so a declared name that the table lacks adds no
    // entry and raises nothing here. vincularParametrosTemplate raises for it later, when GetParam
    // finds nothing.
    const QStringList declarados = db::parametrosSql(sqlLayout);
    for (const ParametroNomeado& p : tabela())
        if (declara(declarados, p.nome))
            lista.Add(new TParametrosEtiqueta{p.nome, p.valor(etiqueta), p.tipo});
}

void vincularParametrosTemplate(db::TQuery& consulta, const TParametrosEtiquetaList& lista,
                                double idLayout) {
    for (const QString& nome : consulta.nomesParametros()) {
        const TParametrosEtiqueta* p = lista.GetParam(nome);
        if (!p)
            throw Erro("Parâmetro (" + nome + ") informado no SQL do Layout de Etiqueta (" +
                       numeroLayout(idLayout) + ") não previsto na Rotina de Impressão");
        QVariant valor;
        // The first refused value ends the binding. The message gives the type as its number, so a
        // date offered to a ftFloat parameter is reported with type 6.
        if (!converter(p->valor, p->tipoDados, valor))
            throw Erro("Atenção Problemas no parâmetro " + nome + " com valor " +
                       textoValor(p->valor) + " e tipo de dados " +
                       QString::number(int(p->tipoDados)));
        consulta.setParam(nome, valor);
    }
}

// Binds in table order and only then looks for declared names left without a value, so a refused
// value is reported before an unknown name. Names marked soTemplate count as unknown here: DATA in
// a register layout's SQL raises, while DATA_PRODUCAO binds.
void vincularParametrosRegistro(db::TQuery& consulta, const TEtiqueta& e) {
    const QStringList declarados = consulta.nomesParametros();
    for (const ParametroNomeado& p : tabela()) {
        if (p.soTemplate || !declara(declarados, p.nome)) continue;
        const QString nome = p.nome;
        QVariant valor;
        if (nome == "DATA_VALIDADE") {
            // Bound as a plain date with the time dropped: 10 May 14:30 binds as 10 May. A date
            // never set binds as 30 December 1899.
            valor = data(e.dataValidade).toDateTime().date();
        } else if (nome == "MAQUINA") {
            // Unlike converter(), this turns a missing value into an empty text and not into a
            // typed null. PRODUTO_SIMILAR below is treated the same way.
            valor = textoValor(maquina());
        } else if (nome == "PRODUTO_SIMILAR") {
            valor = textoValor(e.codigoProdutoSimilar);
        } else if (nome == "SEQUENCIAL_PRODUTO_SIMILAR" || nome == "ID_CARCACA_PESAGEM") {
            valor = db::comoNumero(p.valor(e));
        } else if (!converter(p.valor(e), p.tipo, valor)) {
            throw Erro("Atenção Problemas no parâmetro " + nome + " com valor " +
                       textoValor(p.valor(e)) + " e tipo de dados " + QString::number(int(p.tipo)));
        }
        consulta.setParam(nome, valor);
    }
    // A name outside the table has no value: the query does not open, as the database layer
    // refuses a parameter it was never given.
    for (const QString& nome : declarados) {
        bool vinculado = false;
        for (const ParametroNomeado& p : tabela())
            vinculado =
                vinculado || (!p.soTemplate && nome.compare(p.nome, Qt::CaseInsensitive) == 0);
        if (!vinculado) throw Erro("Parâmetro '" + nome + "' sem valor");
    }
}

QString aparar(const QString& texto) {
    // A text of blanks alone lets i run up to f, and the result is empty. Only codes up to U+0020
    // are cut, so a no-break space at either end stays.
    int i = 0, f = int(texto.size());
    while (i < f && texto[i].unicode() <= ' ') ++i;
    while (f > i && texto[f - 1].unicode() <= ' ') --f;
    return texto.mid(i, f - i);
}

// Whole numbers of up to 15 digits print without an exponent or trailing zeros.
QString numeroLayout(double id) { return QString::number(id, 'g', 15); }

QString textoValor(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3 and not as
            // 0.30000000000000004. The point then gives way to the station's separator, so 12.5
            // reads 12,5 where that is a comma.
            QString t = QString::number(valor.toDouble(), 'g', 15);
            return t.replace('.', formatoNumerico().separadorDecimal);
        }
        case QMetaType::QDate:
            return dataCurta(valor.toDate());
        case QMetaType::QDateTime: {
            const QDateTime d = valor.toDateTime();
            // Only exact midnight drops the time, so a moment recorded at 00:00:00 reads the same
            // as a date without a time.
            return d.time() == QTime(0, 0) ? dataCurta(d.date())
                                           : dataCurta(d.date()) + d.time().toString(" HH:mm:ss");
        }
        default:
            return valor.toString();
    }
}

}  // namespace pesagem
