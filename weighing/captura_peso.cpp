// Each frame the scale link hands on: weight, factor, interval, tare, display, arming and
// confirmation; and the deduction factors and tare in force.
#include "calculo_peso.h"
#include "conexao.h"
#include "controlador_pesagem.h"
#include "erro.h"
#include "erros.h"
#include "formato_numerico.h"
#include "interface_usuario.h"

namespace pesagem {

namespace {

// A number with zero-padded integer digits and one decimal ("0000.0", "0.0"), halves away from
// zero, "." as the decimal separator.
QString formatar(double valor, int digitosInteiros) {
    const double v = arredondarDecimal(valor, 1);
    QString t = QString::number(std::abs(v), 'f', 1);
    const int inteiros = t.indexOf('.');
    if (inteiros < digitosInteiros) t.prepend(QString(digitosInteiros - inteiros, '0'));
    return (v < 0 ? "-" : "") + t;
}

const char* const kSqlFatores =
    "SELECT %1, prioridade FROM ("
    " SELECT tipo_fator, fator, k, fator_macho, fator_femea, 3 AS prioridade"
    "   FROM parametro_pesagem %2"
    " UNION ALL"
    " SELECT tipo_fator, fator, k, fator_macho, fator_femea, 1 AS prioridade"
    "   FROM parametro_pesagem_assessor WHERE id_entidade = :assessor %3"
    ") fatores ORDER BY prioridade";

}  // namespace

void ControladorPesagemAbate::despacharStringBalanca(const QString& frame) {
    if (pausa_leitura || encerrando_) return;
    registrarStringBalanca(*this, frame);
    ajustarFormatoNumerico();
    processarPesagem(frame);
    ui_.processarEventos();
}

void ControladorPesagemAbate::mostrarPeso(double pesoLiquido) {
    lblTara = "-" + formatar(vTara, 1);
    lblPesoLiquido = formatar(pesoLiquido, 4);
}

void ControladorPesagemAbate::processarPesagem(const QString& frame) {
    if (pausa_leitura) {
        emit estadoMudou();
        return;
    }
    try {
        const TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
        ui_.esperar(p.TempoEspera);
        TBalanca& parser = balanca.objBalanca;
        parser.processarString(frame);
        emit quadroLido(parser.Recusa());
        if (!parser.StringProcessada) return;
        const double bruto = parser.Peso();
        const double w = pesoAjustado(bruto);
        mostrarPeso(bruto - vTara < 0 ? w : w - vTara);
        emit estadoMudou();
        ui_.processarEventos();

        const bool estavel = parser.PesoEstavel();
        // Without the database the weight is still shown, but the status line keeps saying
        // that the connection is lost, and nothing is confirmed until it is back.
        const bool semBanco = db_.perdida();
        if (bruto < PesoMinimo) {
            corPeso = CorPeso::Amarelo;
            Nova_Pesagem = true;
            if (!semBanco) exibirMensagem(false, tr("Aguardando Pesagem.."));
        } else if (estavel || semBanco) {
            corPeso = estavel ? CorPeso::Verde : CorPeso::Vermelho;
            emit estadoMudou();
        } else {
            corPeso = CorPeso::Vermelho;
            exibirMensagem(false,
                           Nova_Pesagem ? tr("Estabilizando Peso..") : tr("Aguardando Pesagem.."));
        }
        ui_.processarEventos();

        if (estavel) {
            // w is the reading after factor and interval; the candidate subtracts the tare.
            const double liquido = w - vTara;
            Peso_Gravar =
                bruto > 0 && Nova_Pesagem && liquido > 0 ? arredondarDecimal(liquido, 4) : 0;
        }
        if (Peso_Gravar > PesoMinimo && Nova_Pesagem && estavel && !db_.perdida()) confirmar(bruto);
    } catch (const ConexaoPerdida&) {
        // Lost before the recording began: nothing was stored, and the carcass on the scale is
        // recorded once the connection is back.
        Nova_Pesagem = true;
    } catch (const std::exception& e) {
        ui_.mensagem(tr("Pesagem Abate"),
                     tr("Erro na Rotina de Pesagem Genérica. Erro:") + mensagemDe(e),
                     TipoMensagem::Erro);
    }
}

// The weight recorded for a scale reading as the list's first side: its factor, then its tare.
double ControladorPesagemAbate::pesoLiquido(double bruto) {
    return arredondarDecimal(pesoAjustado(bruto) - vTara, 4);
}

// The scale weight after the factor in force and the interval rounding.
double ControladorPesagemAbate::pesoAjustado(double bruto) {
    if (bruto <= 0) return bruto;
    const TParametrizacaoPeriferico& p = balanca.parametroPeriferico;
    const QString sexo =
        Q_ProxRegistroAbate.IsEmpty() ? QString() : Q_ProxRegistroAbate.asString("SEXO");
    return arredondarPeso(p.NumeroDecimais, p.IntervaloPeso,
                          deduzirFator(fatores, bruto, sexo, fator_gravar));
}

void ControladorPesagemAbate::confirmar(double bruto) {
    emit gravacaoIniciada();
    Nova_Pesagem = false;
    mostrarPeso(Peso_Gravar);
    exibirMensagem(false, tr("Confirmando Pesagem.."));
    // Reading the list again loads the factor and tare of the side now first (its after-open
    // event): it may belong to another lot or species group, and its own factor and tare are
    // what its weight is deducted with and what its row stores.
    adiarResumo_ = true;
    chaveFatorTara_.clear();  // the confirmation always reads them
    fatorTaraDoCiclo_ = true;
    struct Fim {
        ControladorPesagemAbate& c;
        ~Fim() {
            c.adiarResumo_ = false;
            c.fatorTaraDoCiclo_ = false;
            c.brutoGravar_ = 0;
            if (c.resumoAdiado_) c.abrirResumoLote(*c.resumoAdiado_);
        }
    } fim{*this};
    carregarProximaCarcaca();
    brutoGravar_ = bruto;
    Peso_Gravar = pesoLiquido(bruto);
    mostrarPeso(Peso_Gravar);
    pausa_leitura = true;
    adiarResumo_ = false;  // the recording's own reopening of the list refreshes them
    gravarPesagem();
    // A failed recording stops weighing, and reading then stays paused until the operator starts.
    if (pesando() && !encerrando_) pausa_leitura = false;
}

void ControladorPesagemAbate::carregarFatorTara() {
    const double assessor = Q_Cabecalho.Active() && !Q_Cabecalho.IsEmpty()
                                ? Q_Cabecalho.asFloat("ID_ENTIDADE_ACESSOR")
                                : 0;
    QVariant grupo;
    if (!Q_ProxRegistroAbate.IsEmpty())
        grupo = Q_ProxRegistroAbate.valor("ID_GRUPO_ESPECIE");
    else if (Q_GridPrincipal.Active() && !Q_GridPrincipal.IsEmpty())
        grupo = Q_GridPrincipal.valor("ID_GRUPO_ESPECIE");
    if (!grupo.isNull()) grupo = qint64(db::comoNumero(grupo));
    const QString chave = QString::number(assessor, 'g', 17) + '/' + grupo.toString();
    if (fatorTaraDoCiclo_ && chave == chaveFatorTara_) return;
    chaveFatorTara_ = chave;
    try {
        const QString ativos = "AND ativo = 1 AND habilita_processo = 1";
        db::TQuery q(db_, "qryFatores",
                     QString(kSqlFatores)
                         .arg("tipo_fator, fator, k, fator_macho, fator_femea",
                              "WHERE ativo = 1 AND habilita_processo = 1", ativos));
        q.setParam("assessor", assessor);
        q.Open();
        if (q.IsEmpty()) throw Erro("sem fator");
        for (const char* c : {"tipo_fator", "fator", "k", "fator_macho", "fator_femea"})
            if (q.isNull(c)) throw Erro("fator nulo");
        fatores.tipo_fator = q.asString("tipo_fator");
        fatores.fator = int(q.asInteger("fator"));
        fatores.k = q.asFloat("k");
        fatores.fator_macho = q.asFloat("fator_macho");
        fatores.fator_femea = q.asFloat("fator_femea");
    } catch (const std::exception&) {
        fatores = FatoresPesagem{};  // no deduction
    }

    qryTaraGrupoEspecie.setParam("id_grupo_especie", grupo);
    qryTaraGrupoEspecie.setParam("codigo_empresa", vCodigoEmpresa);
    qryTaraGrupoEspecie.Open();
    vTara = qryTaraGrupoEspecie.IsEmpty() ? parametro("tara_pesagem_carcaca")
                                          : qryTaraGrupoEspecie.asFloat("TARA");
}

QVariant ControladorPesagemAbate::lerParametroPesagem(const QString& coluna) {
    const double assessor = Q_Cabecalho.Active() && !Q_Cabecalho.IsEmpty()
                                ? Q_Cabecalho.asFloat("ID_ENTIDADE_ACESSOR")
                                : 0;
    // The column is one of the factor columns this screen names, never outside text.
    static const QStringList permitidas = {"fator", "tipo_fator", "k", "fator_macho",
                                           "fator_femea"};
    if (!permitidas.contains(coluna.toLower()))
        throw Erro("Coluna de fator desconhecida: " + coluna);
    db::TQuery q(db_, "qryParametroPesagem", QString(kSqlFatores).arg(coluna.toLower(), "", ""));
    q.setParam("assessor", assessor);
    q.Open();
    if (q.IsEmpty()) return 0;
    return q.valor(coluna);
}

}  // namespace pesagem
