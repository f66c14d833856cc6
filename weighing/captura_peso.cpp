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

void ControladorPesagemAbate::receberLeitura(const LeituraQuadro& leitura) {
    if (pausa_leitura || encerrando_) return;
    registrarStringBalanca(*this, leitura.quadro);
    processarPesagem(leitura);
    ui_.processarEventos();
}

void ControladorPesagemAbate::mostrarPeso(double pesoLiquido) {
    taraMostrada_ = "-" + formatar(tara_, 1);
    pesoMostrado_ = formatar(pesoLiquido, 4);
}

void ControladorPesagemAbate::processarPesagem(const LeituraQuadro& leitura) {
    if (pausa_leitura) {
        emit estadoMudou();
        return;
    }
    try {
        const TParametrizacaoPeriferico& p = balanca_.parametros();
        ui_.esperar(p.TempoEspera);
        emit quadroLido(leitura.recusa);
        if (!leitura.processado) return;
        const double bruto = leitura.peso;
        const double w = pesoAjustado(bruto);
        mostrarPeso(bruto - tara_ < 0 ? w : w - tara_);
        emit estadoMudou();
        ui_.processarEventos();

        const bool estavel = leitura.estavel;
        // Without the database the weight is still shown, but the status line keeps saying
        // that the connection is lost, and nothing is confirmed until it is back.
        const bool semBanco = db_.perdida();
        if (bruto < pesoMinimo_) {
            corPeso_ = CorPeso::Amarelo;
            armar();
            if (!semBanco) anunciar(Fase::Aguardando);
        } else if (estavel || semBanco) {
            corPeso_ = estavel ? CorPeso::Verde : CorPeso::Vermelho;
            emit estadoMudou();
        } else {
            corPeso_ = CorPeso::Vermelho;
            anunciar(armada() ? Fase::Estabilizando : Fase::EsperandoVazia);
        }
        ui_.processarEventos();

        // w is the reading after factor and interval; the candidate subtracts the tare.
        const double liquido = w - tara_;
        const double candidato =
            bruto > 0 && armada() && liquido > 0 ? arredondarDecimal(liquido, 4) : 0;
        if (candidato > pesoMinimo_ && armada() && estavel && !db_.perdida())
            confirmarEGravar(bruto);
    } catch (const ConexaoPerdida&) {
        // Lost before the recording began: nothing was stored, and the carcass on the scale is
        // recorded once the connection is back.
        armar();
    } catch (const std::exception& e) {
        ui_.mensagem(tr("Pesagem Abate"),
                     tr("Erro na Rotina de Pesagem Genérica. Erro:") + mensagemDe(e),
                     TipoMensagem::Erro);
    }
}

// The weight recorded for a scale reading as the list's current side: its factor, then its tare.
PesoConfirmado ControladorPesagemAbate::pesoLiquido(double bruto) {
    PesoConfirmado p;
    p.bruto = bruto;
    p.liquido = arredondarDecimal(pesoAjustado(bruto, &p.fator) - tara_, 4);
    return p;
}

// The scale weight after the factor in force and the interval rounding; fator, when given, gets
// the factor it was deducted with.
double ControladorPesagemAbate::pesoAjustado(double bruto, double* fator) {
    if (bruto <= 0) return bruto;
    const TParametrizacaoPeriferico& p = balanca_.parametros();
    const QString sexo = consultas_.Q_ProxRegistroAbate.IsEmpty()
                             ? QString()
                             : consultas_.Q_ProxRegistroAbate.asString("SEXO");
    double usado = 0;
    const double ajustado = arredondarPeso(p.NumeroDecimais, p.IntervaloPeso,
                                           deduzirFator(fatores_, bruto, sexo, usado));
    if (fator) *fator = usado;
    return ajustado;
}

// A settled reading on an armed scale: confirmed on the list's current side, then recorded.
void ControladorPesagemAbate::confirmarEGravar(double bruto) {
    emit gravacaoIniciada();
    fase_ = Fase::Confirmando;
    adiarResumo_ = true;
    fatorTaraDoCiclo_ = true;
    struct Fim {
        ControladorPesagemAbate& c;
        ~Fim() {
            c.adiarResumo_ = false;
            c.fatorTaraDoCiclo_ = false;
            if (c.resumoAdiado_) c.abrirResumoLote(*c.resumoAdiado_);
        }
    } fim{*this};
    const PesoConfirmado peso = confirmar(bruto);
    pausa_leitura = true;
    adiarResumo_ = false;  // the recording's own reading of the list refreshes them
    gravar(ladoAtual(), peso);
    // A failed recording stops weighing, and reading then stays paused until the operator starts.
    if (pesando() && !encerrando_) pausa_leitura = false;
}

// The side and its weight: the factor and tare of the side now first, which may belong to
// another lot or species group, are what its weight is deducted with and what its row stores.
PesoConfirmado ControladorPesagemAbate::confirmar(double bruto) {
    anunciar(Fase::Confirmando);
    chaveFatorTara_.clear();  // the confirmation always reads them
    if (listaLida_) {
        carregarFatorTara();
    } else {
        // A recording that stopped early left the list as it was: it is read now.
        carregarProximaCarcaca();
    }
    listaLida_ = false;
    const PesoConfirmado peso = pesoLiquido(bruto);
    mostrarPeso(peso.liquido);
    return peso;
}

void ControladorPesagemAbate::carregarFatorTara() {
    const double assessor = consultas_.Q_Cabecalho.Active() && !consultas_.Q_Cabecalho.IsEmpty()
                                ? consultas_.Q_Cabecalho.asFloat("ID_ENTIDADE_ACESSOR")
                                : 0;
    QVariant grupo;
    if (!consultas_.Q_ProxRegistroAbate.IsEmpty())
        grupo = consultas_.Q_ProxRegistroAbate.valor("ID_GRUPO_ESPECIE");
    else if (consultas_.Q_GridPrincipal.Active() && !consultas_.Q_GridPrincipal.IsEmpty())
        grupo = consultas_.Q_GridPrincipal.valor("ID_GRUPO_ESPECIE");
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
        fatores_.tipo_fator = q.asString("tipo_fator");
        fatores_.fator = int(q.asInteger("fator"));
        fatores_.k = q.asFloat("k");
        fatores_.fator_macho = q.asFloat("fator_macho");
        fatores_.fator_femea = q.asFloat("fator_femea");
    } catch (const std::exception&) {
        fatores_ = FatoresPesagem{};  // no deduction
    }

    consultas_.qryTaraGrupoEspecie.setParam("id_grupo_especie", grupo);
    consultas_.qryTaraGrupoEspecie.setParam("codigo_empresa", codigoEmpresa_);
    consultas_.qryTaraGrupoEspecie.Open();
    tara_ = consultas_.qryTaraGrupoEspecie.IsEmpty()
                ? parametro("tara_pesagem_carcaca")
                : consultas_.qryTaraGrupoEspecie.asFloat("TARA");
}

QVariant ControladorPesagemAbate::lerParametroPesagem(const QString& coluna) {
    const double assessor = consultas_.Q_Cabecalho.Active() && !consultas_.Q_Cabecalho.IsEmpty()
                                ? consultas_.Q_Cabecalho.asFloat("ID_ENTIDADE_ACESSOR")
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
