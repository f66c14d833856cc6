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
      ConsultasPesagem(db),
      balanca(*this, ui),
      vigiaBanco(db),
      ecoTrace(db),
      db_(db),
      ui_(ui) {
    ligarVigiaBanco();
    ligarImpressoras();
    TimerProximaSequencia.setInterval(20000);
    connect(&TimerProximaSequencia, &QTimer::timeout, this,
            [this] { executarGuardado([this] { TimerProximaSequenciaTimer(); }); });
    TimerProximaSequencia.start();
    Q_ProxRegistroAbate.AfterOpen = [this](db::TQuery&) { Q_ProxRegistroAbateAfterOpen(); };
}

ControladorPesagemAbate::~ControladorPesagemAbate() { FormCloseQuery(); }

double ControladorPesagemAbate::parametro(const QString& coluna) const {
    if (!Q_Parametro.Active() || Q_Parametro.IsEmpty()) return 0;
    return Q_Parametro.asFloat(coluna);
}

void ControladorPesagemAbate::FormCreate() {
    pausa_leitura = true;
    vCodigoEmpresa = empresaSessao();
    Q_Parametro.setParam("codigo_empresa", vCodigoEmpresa);
    Q_Parametro.Open();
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
    ecoTrace.criarClienteEcoTrace(vCodigoEmpresa, parametro("MODO_CLASSIFICACAO_FINAL"));
    etiquetas = std::make_unique<EtiquetasEstacao>(
        EstadoTelaEtiquetas{Q_Parametro, vDataAbate, vNomeTerminal, balanca.parametroPeriferico},
        ui_);
    etiquetas->vImpressaoEtq.impressoras = &impressoras;
}

void ControladorPesagemAbate::FormShow() {
    vConfirmouPesagem = false;
    exibirMensagem(false, {});
    vNomeTerminal = maiusculasAscii(nomeEstacao());
    vDataAbate = dataHoraServidor().date();
    Q_Parametro_Balanca.setParam("ESTACAO", vNomeTerminal);
    Q_Parametro_Balanca.setParam("CODIGO_EMPRESA", vCodigoEmpresa);
    Q_Parametro_Balanca.Open();
    if (Q_Parametro_Balanca.IsEmpty())
        exibirMensagem(true, tr("Parâmetros do Terminal não encontrado para esssa estação (%1) e "
                                "Empresa (%2)")
                                 .arg(vNomeTerminal, QString::number(vCodigoEmpresa)));
    balanca.Q_Parametro_Balanca = &Q_Parametro_Balanca;
    balanca.parametroPeriferico = carregarParametrosPeriferico(vCodigoEmpresa, vNomeTerminal, 0);
    if (balanca.parametroPeriferico.TipoRotinaBalanca == "G")
        balanca.configurarBalanca(balanca.parametroPeriferico);
    else if (balanca.parametroPeriferico.Parametrizado)
        exibirMensagem(true,
                       tr("É Necessário parametrizar a estação de trabalho como balança genérica"));
    // Without the workstation row there is no scale routine to speak of: the status line keeps
    // naming the missing row.
    carregarProximaCarcaca();
    fatores.fator = int(db::comoNumero(lerParametroPesagem("Fator")));
    fatores.tipo_fator = lerParametroPesagem("Tipo_Fator").toString();
    fatores.k = db::comoNumero(lerParametroPesagem("k"));
    fatores.fator_macho = db::comoNumero(lerParametroPesagem("fator_macho"));
    fatores.fator_femea = db::comoNumero(lerParametroPesagem("fator_femea"));
    abrirGridPrincipal();
    etiquetas->configurarEtiquetasClassificacao(0);
    emit estadoMudou();
}

void ControladorPesagemAbate::abrirGridPrincipal() {
    Q_GridPrincipal.setParam("DATA_ABATE", vDataAbate);
    Q_GridPrincipal.setParam("CODIGO_EMPRESA", vCodigoEmpresa);
    Q_GridPrincipal.Open();
    emit listasReabertas();
}

void ControladorPesagemAbate::btnIniciarPesagemClick() {
    exibirMensagem(false, {});
    if (captionBotao == kIniciar) {
        balanca.abrirConexaoBalanca();
        pausa_leitura = false;
        captionBotao = kParar;
        emit estadoMudou();
        carregarProximaCarcaca();
        carregarFatorTara();
    } else {
        ConexaoBalanca::fecharPortaComunicacao(balanca.ComPort);
        balanca.encerrarTruTest();
        Nova_Pesagem = false;
        pausa_leitura = true;
        captionBotao = kIniciar;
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
    balanca.encerrar();
    ecoTrace.enviarPendentes([this](const QString& texto) { exibirMensagem(false, texto); });
}

void ControladorPesagemAbate::exibirMensagem(bool erro, const QString& texto) {
    mensagem = texto;
    mensagemErro = erro;
    emit estadoMudou();
    ui_.processarEventos();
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
        paineis = a;
    } catch (const std::exception&) {
        // The layout stays as it was.
    }
    emit estadoMudou();
}

}  // namespace pesagem
