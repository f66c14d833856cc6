// The screen's lifecycle: creation, show, start and stop, exit and close, status line, sounds and
// the arrangement of the summary panels.
#include "controlador_pesagem.h"

#include "erros.h"
#include "etiquetas_estacao.h"
#include "formato_numerico.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_usuario.h"
#include "parametros_periferico.h"

namespace pesagem {

ControladorPesagemAbate::ControladorPesagemAbate(db::TDatabase& db, InterfaceUsuario& ui,
                                                 QObject* pai)
    : QObject(pai),
      consultas_(db),
      balanca_(*this, ui),
      vigiaBanco_(db),
      ecoTrace_(db),
      db_(db),
      ui_(ui) {
    ligarVigiaBanco();
    ligarImpressoras();
    timerProximaSequencia_.setInterval(20000);
    connect(&timerProximaSequencia_, &QTimer::timeout, this,
            [this] { executarGuardado([this] { TimerProximaSequenciaTimer(); }); });
    timerProximaSequencia_.start();
    consultas_.Q_ProxRegistroAbate.AfterOpen = [this](db::TQuery&) {
        Q_ProxRegistroAbateAfterOpen();
    };
}

ControladorPesagemAbate::~ControladorPesagemAbate() { FormCloseQuery(); }

double ControladorPesagemAbate::parametro(const QString& coluna) const {
    if (!consultas_.Q_Parametro.Active() || consultas_.Q_Parametro.IsEmpty()) return 0;
    return consultas_.Q_Parametro.asFloat(coluna);
}

void ControladorPesagemAbate::FormCreate() {
    pausa_leitura = true;
    codigoEmpresa_ = empresaSessao();
    consultas_.Q_Parametro.setParam("codigo_empresa", codigoEmpresa_);
    consultas_.Q_Parametro.Open();
    if (parametro("MODO_CLASSIFICACAO_FINAL") != 0) {
        ui_.mensagem(tr("Pesagem Abate"),
                     tr("Operação não permitida! É necessário informar modo de classificação "
                        "antes do abate!"),
                     TipoMensagem::Erro);
        // The close request runs once the screen's event loop does; creation goes on.
        QMetaObject::invokeMethod(this, &ControladorPesagemAbate::fecharSolicitado,
                                  Qt::QueuedConnection);
    }
    stringbalanca.clear();
    stringbalancaLog.clear();
    ajustarFormatoNumerico();
    vIgnorarInteracoesBufferBalanca = 5;
    ajustarPaineisResumo();
    ecoTrace_.criarClienteEcoTrace(codigoEmpresa_, parametro("MODO_CLASSIFICACAO_FINAL"));
    etiquetas_ = std::make_unique<EtiquetasEstacao>(
        EstadoTelaEtiquetas{consultas_.Q_Parametro, dataAbate_, nomeTerminal_,
                            balanca_.parametros()},
        ui_);
    etiquetas_->vImpressaoEtq.impressoras = &impressoras_;
}

void ControladorPesagemAbate::FormShow() {
    confirmouPesagem_ = false;
    exibirMensagem(false, {});
    nomeTerminal_ = maiusculasAscii(nomeEstacao());
    dataAbate_ = dataHoraServidor().date();
    consultas_.Q_Parametro_Balanca.setParam("ESTACAO", nomeTerminal_);
    consultas_.Q_Parametro_Balanca.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_Parametro_Balanca.Open();
    if (consultas_.Q_Parametro_Balanca.IsEmpty())
        exibirMensagem(true, tr("Parâmetros do Terminal não encontrado para esssa estação (%1) e "
                                "Empresa (%2)")
                                 .arg(nomeTerminal_, QString::number(codigoEmpresa_)));
    balanca_.definirLinhaEstacao(&consultas_.Q_Parametro_Balanca);
    balanca_.definirParametros(carregarParametrosPeriferico(codigoEmpresa_, nomeTerminal_, 0));
    if (balanca_.parametros().TipoRotinaBalanca == "G")
        balanca_.configurarBalanca(balanca_.parametros());
    else if (balanca_.parametros().Parametrizado)
        exibirMensagem(true,
                       tr("É Necessário parametrizar a estação de trabalho como balança genérica"));
    // Without the workstation row there is no scale routine to speak of: the status line keeps
    // naming the missing row.
    carregarProximaCarcaca();
    fatores_.fator = int(db::comoNumero(lerParametroPesagem("Fator")));
    fatores_.tipo_fator = lerParametroPesagem("Tipo_Fator").toString();
    fatores_.k = db::comoNumero(lerParametroPesagem("k"));
    fatores_.fator_macho = db::comoNumero(lerParametroPesagem("fator_macho"));
    fatores_.fator_femea = db::comoNumero(lerParametroPesagem("fator_femea"));
    abrirGridPrincipal();
    etiquetas_->configurarEtiquetasClassificacao(0);
    emit estadoMudou();
}

void ControladorPesagemAbate::abrirGridPrincipal() {
    consultas_.Q_GridPrincipal.setParam("DATA_ABATE", dataAbate_);
    consultas_.Q_GridPrincipal.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_GridPrincipal.Open();
    emit listasReabertas();
}

void ControladorPesagemAbate::btnIniciarPesagemClick() {
    exibirMensagem(false, {});
    if (!pesando()) {
        balanca_.abrirConexaoBalanca();
        pausa_leitura = false;
        // A carcass already on the scale at the start is not recorded: the scale empties first.
        fase_ = Fase::EsperandoVazia;
        emit estadoMudou();
        carregarProximaCarcaca();
        carregarFatorTara();
    } else {
        ConexaoBalanca::fecharPortaComunicacao(balanca_.portaSerial());
        balanca_.encerrarTruTest();
        pausa_leitura = true;
        fase_ = Fase::Parada;
    }
    emit estadoMudou();
}

void ControladorPesagemAbate::B_SairClick() {
    // On a kiosk this is the only screen: a touch or a key by mistake must not end a station
    // that is weighing. Weighing goes on while the question waits.
    if (pesando() && !ui_.perguntaGrande(tr("Pesagem Abate"),
                                         tr("A pesagem está em andamento. Sair mesmo assim?")))
        return;
    pausa_leitura = true;
    emit fecharSolicitado();
}

// Reading stops here, whichever link it came by: a recording in progress (this may run inside
// it, from an event it let through) finishes, and no further side is recorded while the outbox
// is waited for.
void ControladorPesagemAbate::FormCloseQuery() {
    encerrando_ = true;
    pausa_leitura = true;
    balanca_.encerrar();
    ecoTrace_.enviarPendentes([this](const QString& texto) { exibirMensagem(false, texto); });
}

void ControladorPesagemAbate::exibirMensagem(bool erro, const QString& texto) {
    using T = LinhaStatus::Tipo;
    status_ = {texto.isEmpty() ? T::Vazia : erro ? T::Erro : T::Aviso, fase_, texto};
    emit estadoMudou();
    ui_.processarEventos();
}

void ControladorPesagemAbate::anunciar(Fase fase) {
    if (pesando()) fase_ = fase;
    status_ = {LinhaStatus::Tipo::Fase, fase, {}};
    emit estadoMudou();
    ui_.processarEventos();
}

void ControladorPesagemAbate::armar() {
    if (pesando()) fase_ = Fase::Aguardando;
}

QString ControladorPesagemAbate::mensagem() const {
    if (status_.tipo != LinhaStatus::Tipo::Fase) return status_.texto;
    switch (status_.fase) {
        case Fase::EsperandoVazia:
        case Fase::Aguardando:
            return tr("Aguardando Pesagem..");
        case Fase::Estabilizando:
            return tr("Estabilizando Peso..");
        case Fase::Confirmando:
            return tr("Confirmando Pesagem..");
        case Fase::Gravando:
            return tr("Peso Confirmado!");
        case Fase::Parada:
        case Fase::Erro:
            break;
    }
    return {};
}

void ControladorPesagemAbate::sinalizarOk() {
    try {
        ui_.beep(false);
    } catch (...) {  // a sound that fails is of no consequence
    }
}

void ControladorPesagemAbate::sinalizarErro() {
    try {
        ui_.beep(true);
    } catch (...) {
    }
}

void ControladorPesagemAbate::ajustarPaineisResumo() {
    try {
        ArranjoPaineis a;
        auto mostra = [this](const char* coluna) { return parametro(coluna) == 1; };
        a.visivel[ArranjoPaineis::Tipificacao] = mostra("exibir_resumo_abate_destino");
        a.visivel[ArranjoPaineis::Classificacao] = mostra("exibir_resumo_abate_peso");
        a.visivel[ArranjoPaineis::Especie] = mostra("exibir_resumo_abate_especie");
        a.visivel[ArranjoPaineis::Sexo] = mostra("exibir_resumo_abate_sexo");
        a.visivel[ArranjoPaineis::Nomenclatura] = mostra("exibir_resumo_abate_classif");
        a.visivel[ArranjoPaineis::Resumo] = true;
        for (int p = 0; p < ArranjoPaineis::Quantidade; ++p)
            if (a.visivel[p] && p != ArranjoPaineis::Resumo) a.preenche = p;
        if (a.visivel[ArranjoPaineis::Sexo] && a.preenche != ArranjoPaineis::Sexo)
            a.largura[ArranjoPaineis::Sexo] = 370;
        paineis_ = a;
    } catch (const std::exception&) {
        // The layout stays as it was.
    }
    emit estadoMudou();
}

}  // namespace pesagem
