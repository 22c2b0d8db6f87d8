// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/own_circuit_editor.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/levels.h"
#include "engine/own_circuit_code.h"
#include "exercises/schematic_box.h"
#include "shell/announcer.h"
#include "shell/export_file.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/translated_text.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

constexpr char kContext[] = "ohmira::OwnCircuitEditor";
constexpr int kNodeRole = Qt::UserRole;
constexpr int kChoiceRole = Qt::UserRole + 1;

// The levels as the Level menu words them.
struct LevelRow {
  Level level;
  const char* caption;
};
constexpr LevelRow kLevels[] = {
    {Level::Starter, QT_TRANSLATE_NOOP("ohmira::OwnCircuitEditor", "Starter")},
    {Level::Standard, QT_TRANSLATE_NOOP("ohmira::OwnCircuitEditor", "Standard")},
    {Level::Advanced, QT_TRANSLATE_NOOP("ohmira::OwnCircuitEditor", "Advanced")},
    {Level::Classic, QT_TRANSLATE_NOOP("ohmira::OwnCircuitEditor", "Classic")},
};

// What is given in place of the source, packed for a combo box's item: the kind, and the
// resistor of a measured V or I.
int GivenChoice(GivenKind kind, int resistor) { return static_cast<int>(kind) * 16 + resistor; }
GivenKind GivenKindOf(int choice) { return static_cast<GivenKind>(choice / 16); }
int GivenResistorOf(int choice) { return choice % 16; }

QString FromCore(const std::string& text) { return QString::fromStdString(text); }

QString Tr(const char* source) { return QCoreApplication::translate(kContext, source); }

}  // namespace

OwnCircuitEditor::OwnCircuitEditor(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kOwnCircuitEditor)),
      seed_(QRandomGenerator::global()->generate()) {
  SetTranslatedTitle(this, kContext, QT_TR_NOOP("Own Circuit"));
  BuildControls();
  line_->setText(QStringLiteral("R1 + R2"));
  lineSaid_ = line_->text();
  Refresh();
  // Room for every control at factor 1 on the smallest screen the program is made for.
  resize(980, 540);
}

// The controls outlive this part of the window as it is torn down: the line losing its focus then
// must not reach a handler.
OwnCircuitEditor::~OwnCircuitEditor() {
  for (QObject* control : findChildren<QObject*>()) control->disconnect(this);
}

void OwnCircuitEditor::BuildControls() {
  QWidget* client = Client();
  auto* whole = new QVBoxLayout(client);
  const auto label = [&](const char* caption, QWidget* buddy) {
    auto* shown = new QLabel(client);
    SetTranslated(shown, kContext, caption);
    shown->setBuddy(buddy);
    return shown;
  };
  const auto button = [&](const char* name, const char* caption) {
    auto* made = new QPushButton(client);
    made->setObjectName(QString::fromLatin1(name));
    SetTranslated(made, kContext, caption);
    made->setAutoDefault(true);  // Enter presses the button that has the focus
    return made;
  };
  const auto why = [&](const char* name) {
    auto* shown = new QLabel(client);
    shown->setObjectName(QString::fromLatin1(name));
    shown->setWordWrap(true);
    shown->setTextFormat(Qt::PlainText);
    shown->setForegroundRole(QPalette::Link);
    return shown;
  };

  // The line, and what is wrong with it or what it says in words.
  line_ = new QLineEdit(client);
  line_->setObjectName(QStringLiteral("CircuitLine"));
  line_->setPlaceholderText(QStringLiteral("R1 + (R2 | R3)"));
  auto* lineRow = new QHBoxLayout;
  lineRow->addWidget(label(QT_TR_NOOP("&Circuit:"), line_));
  lineRow->addWidget(line_, 1);
  whole->addLayout(lineRow);
  lineWhy_ = why("CircuitWhy");
  whole->addWidget(lineWhy_);
  described_ = new QLabel(client);
  described_->setObjectName(QStringLiteral("CircuitWords"));
  described_->setWordWrap(true);
  described_->setTextFormat(Qt::PlainText);
  whole->addWidget(described_);

  // The parts and their buttons on the left, the picture on the right.
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  parts_ = new QTreeWidget(client);
  parts_->setObjectName(QStringLiteral("Parts"));
  parts_->setHeaderHidden(true);
  parts_->setColumnCount(1);
  parts_->setMinimumHeight(parts_->fontMetrics().lineSpacing() * 6);
  left->addWidget(label(QT_TR_NOOP("P&arts:"), parts_));
  left->addWidget(parts_, 1);
  auto* edits = new QHBoxLayout;
  series_ = button("AddInSeries", QT_TR_NOOP("Add in &Series"));
  parallel_ = button("AddInParallel", QT_TR_NOOP("Add in Para&llel"));
  remove_ = button("RemoveResistor", QT_TR_NOOP("&Remove"));
  edits->addWidget(series_);
  edits->addWidget(parallel_);
  edits->addWidget(remove_);
  left->addLayout(edits);
  auto* valueRow = new QHBoxLayout;
  value_ = new QLineEdit(client);
  value_->setObjectName(QStringLiteral("PartValue"));
  value_->setPlaceholderText(QStringLiteral("1k"));
  setValue_ = button("SetValue", QT_TR_NOOP("Se&t Value"));
  valueRow->addWidget(label(QT_TR_NOOP("Val&ue:"), value_));
  valueRow->addWidget(value_, 1);
  valueRow->addWidget(setValue_);
  left->addLayout(valueRow);
  middle->addLayout(left, 2);
  picture_ = new SchematicBox(drawing_.View(), client);
  picture_->setObjectName(QStringLiteral("Picture"));
  picture_->setMinimumSize(400, 150);
  picture_->installEventFilter(this);
  middle->addWidget(picture_, 3);
  whole->addLayout(middle, 1);

  // The values or the level, what is given, the unknown, and the boxes.
  auto* settings = new QHBoxLayout;
  auto* values = new QGridLayout;
  typed_ = new QRadioButton(client);
  typed_->setObjectName(QStringLiteral("TypedValues"));
  SetTranslated(typed_, kContext, QT_TR_NOOP("Typed &values:"));
  values_ = new QLineEdit(client);
  values_->setObjectName(QStringLiteral("ValuesLine"));
  values_->setPlaceholderText(QStringLiteral("R1=470, R2=1k, Vs=12"));
  values_->setAccessibleName(tr("Values"));
  values_->setToolTip(ValuesHelp());
  values_->setAccessibleDescription(ValuesHelp());
  drawn_ = new QRadioButton(client);
  drawn_->setObjectName(QStringLiteral("DrawnValues"));
  SetTranslated(drawn_, kContext, QT_TR_NOOP("&Drawn at level:"));
  // The two are the client's only radio buttons, so one excludes the other, and Tab reaches the
  // one chosen.
  drawn_->setChecked(true);
  level_ = new QComboBox(client);
  level_->setObjectName(QStringLiteral("Level"));
  for (const LevelRow& row : kLevels) level_->addItem(Tr(row.caption), static_cast<int>(row.level));
  level_->setAccessibleName(tr("Level"));
  round_ = new QCheckBox(client);
  round_->setObjectName(QStringLiteral("RoundAnswers"));
  SetTranslated(round_, kContext, QT_TR_NOOP("Rou&nd answers"));
  newDraw_ = button("NewDraw", QT_TR_NOOP("Ne&w Draw"));
  given_ = new QComboBox(client);
  given_->setObjectName(QStringLiteral("Given"));
  unknown_ = new QComboBox(client);
  unknown_->setObjectName(QStringLiteral("Unknown"));
  values->addWidget(typed_, 0, 0);
  values->addWidget(values_, 0, 1, 1, 3);
  values->addWidget(drawn_, 1, 0);
  values->addWidget(level_, 1, 1);
  values->addWidget(round_, 1, 2);
  values->addWidget(newDraw_, 1, 3);
  values->addWidget(label(QT_TR_NOOP("&Given in place of the source:"), given_), 2, 0);
  values->addWidget(given_, 2, 1, 1, 3);
  values->addWidget(label(QT_TR_NOOP("Resistance to &find:"), unknown_), 3, 0);
  values->addWidget(unknown_, 3, 1, 1, 3);
  values->setRowStretch(4, 1);
  settings->addLayout(values, 3);
  auto* boxesColumn = new QVBoxLayout;
  boxes_ = new QListWidget(client);
  boxes_->setObjectName(QStringLiteral("Boxes"));
  // A few rows seen at once; the list scrolls, leaving the window's height to the circuit.
  boxes_->setMaximumHeight(boxes_->fontMetrics().lineSpacing() * 7);
  boxesColumn->addWidget(label(QT_TR_NOOP("Bo&xes asked (the others shown):"), boxes_));
  boxesColumn->addWidget(boxes_, 1);
  settings->addLayout(boxesColumn, 2);
  whole->addLayout(settings);
  why_ = why("SettingWhy");
  whole->addWidget(why_);

  auto* actions = new QHBoxLayout;
  practise_ = button("Practise", QT_TR_NOOP("&Practise"));
  copyCode_ = button("CopyCode", QT_TR_NOOP("Cop&y Code"));
  save_ = button("SaveCircuit", QT_TR_NOOP("Sav&e..."));
  open_ = button("OpenCircuit", QT_TR_NOOP("&Open..."));
  close_ = button("CloseEditor", QT_TR_NOOP("Close"));
  actions->addWidget(practise_);
  actions->addWidget(copyCode_);
  actions->addWidget(save_);
  actions->addWidget(open_);
  actions->addStretch();
  actions->addWidget(close_);
  whole->addLayout(actions);

  // Tab goes down the window as it reads.
  const QWidget* order[] = {line_,    parts_,  series_,   parallel_, remove_, value_,   setValue_,
                            typed_,   values_, drawn_,    level_,    round_,  newDraw_, given_,
                            unknown_, boxes_,  practise_, copyCode_, save_,   open_,    close_};
  for (std::size_t i = 1; i < std::size(order); ++i)
    setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
  picture_->setFocusPolicy(Qt::NoFocus);

  connect(line_, &QLineEdit::textChanged, this, [this] {
    if (!filling_) Refresh();
  });
  connect(line_, &QLineEdit::editingFinished, this, &OwnCircuitEditor::LineFinished);
  connect(series_, &QPushButton::clicked, this, [this] { AddClicked(false); });
  connect(parallel_, &QPushButton::clicked, this, [this] { AddClicked(true); });
  connect(remove_, &QPushButton::clicked, this, &OwnCircuitEditor::RemoveClicked);
  connect(setValue_, &QPushButton::clicked, this, &OwnCircuitEditor::SetValueClicked);
  connect(value_, &QLineEdit::returnPressed, this, &OwnCircuitEditor::SetValueClicked);
  const auto changed = [this] {
    if (!filling_) Refresh();
  };
  // A choice made says at once why it makes no problem; a typed line says it once it is typed.
  const auto chosen = [this] {
    if (filling_) return;
    const QString before = why_->text();
    Refresh();
    if (why_->text() != before && !why_->text().isEmpty()) Say(why_->text());
  };
  connect(values_, &QLineEdit::textChanged, this, changed);
  connect(values_, &QLineEdit::editingFinished, this, [this] {
    if (values_->text() == valuesSaid_) return;
    valuesSaid_ = values_->text();
    if (!why_->text().isEmpty()) Say(why_->text());
  });
  connect(typed_, &QRadioButton::toggled, this, chosen);
  connect(level_, &QComboBox::currentIndexChanged, this, chosen);
  connect(round_, &QCheckBox::toggled, this, chosen);
  connect(given_, &QComboBox::currentIndexChanged, this, chosen);
  connect(unknown_, &QComboBox::currentIndexChanged, this, chosen);
  connect(newDraw_, &QPushButton::clicked, this, [this] {
    seed_ = QRandomGenerator::global()->generate();
    Refresh();
    Say(tr("New values will be drawn."));
  });
  connect(boxes_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (filling_) return;
    const BoxKey key = KeyOf(item->data(kChoiceRole).toInt());
    std::erase(shownBoxes_, key);
    if (item->checkState() != Qt::Checked) shownBoxes_.push_back(key);
    const QString before = why_->text();
    TellWhy();
    if (why_->text() != before && !why_->text().isEmpty()) Say(why_->text());
  });
  connect(practise_, &QPushButton::clicked, this, &OwnCircuitEditor::PractiseClicked);
  connect(copyCode_, &QPushButton::clicked, this, &OwnCircuitEditor::CopyCodeClicked);
  connect(save_, &QPushButton::clicked, this, &OwnCircuitEditor::SaveClicked);
  connect(open_, &QPushButton::clicked, this, &OwnCircuitEditor::OpenClicked);
  connect(close_, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { forms_.Unload(Name()); });
}

void OwnCircuitEditor::Say(const QString& text) { Announcer::Of(this).Announce(text); }

QString OwnCircuitEditor::ValuesHelp() {
  return tr(
      "Each resistor and the source: R1=470, R2=1k, Vs=12. In place of Vs, a current or "
      "voltage measured: IT=25m, I2=5m or V3=4. With one of them and Vs, R3=? makes R3 the "
      "resistance to find.");
}

void OwnCircuitEditor::Retranslate() {
  values_->setAccessibleName(tr("Values"));
  values_->setToolTip(ValuesHelp());
  values_->setAccessibleDescription(ValuesHelp());
  level_->setAccessibleName(tr("Level"));
  for (int i = 0; i < level_->count(); ++i) level_->setItemText(i, Tr(kLevels[i].caption));
  Refresh();
}

void OwnCircuitEditor::DrawPicture() {
  if (!shape_) {
    drawing_ = {};
  } else {
    // The painter's own face, at the size it draws labels in.
    QFont face = font();
    face.setPixelSize(11);
    const QFontMetrics metrics(face);
    drawing_ = LayOutCircuitShape(*shape_, [&metrics](std::string_view text) {
      return metrics.horizontalAdvance(
          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
  }
  picture_->SetSchematic(drawing_.View());
  FitPicture();
}

void OwnCircuitEditor::FitPicture() {
  if (drawing_.width <= 0 || drawing_.height <= 0) return;
  const QRect inside = picture_->contentsRect();
  const qreal fit = std::min(static_cast<qreal>(inside.width()) / drawing_.width,
                             static_cast<qreal>(inside.height()) / drawing_.height);
  picture_->SetScale(std::clamp(fit, 0.25, 2.0));
}

bool OwnCircuitEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::Resize) FitPicture();
  return FormWindow::eventFilter(watched, event);
}

OwnCircuitEditor::BoxKey OwnCircuitEditor::KeyOf(int quantity) const {
  const CircuitNode& node = shape_->nodes[static_cast<std::size_t>(NodeOfQuantity(quantity))];
  return {node.kind == CircuitNode::Kind::Resistor ? node.resistor : 0, KindOfQuantity(quantity)};
}

std::optional<OwnSetting> OwnCircuitEditor::Setting(QString* why) const {
  if (!shape_) {
    if (why != nullptr) *why = FromCore(lineError_.Words(QtWording()));
    return std::nullopt;
  }
  OwnSetting setting;
  setting.shape = *shape_;
  if (typed_->isChecked()) {
    const ValuesReading reading = ReadCircuitValues(values_->text().toStdString());
    if (!reading.values) {
      if (why != nullptr) *why = FromCore(reading.error.Words(QtWording()));
      return std::nullopt;
    }
    setting.typed = reading.values;
  } else {
    setting.level = static_cast<Level>(level_->currentData().toInt());
    setting.seed = seed_;
    setting.roundAnswers = round_->isChecked();
    const int given = given_->currentData().toInt();
    setting.given = GivenKindOf(given);
    setting.givenResistor = GivenResistorOf(given);
    setting.unknown = unknown_->currentData().toInt();
  }
  for (const int quantity : PossibleBoxes(setting))
    if (std::find(shownBoxes_.begin(), shownBoxes_.end(), KeyOf(quantity)) != shownBoxes_.end())
      setting.shownBoxes.push_back(quantity);
  return setting;
}

void OwnCircuitEditor::Refresh() {
  ShapeReading reading = ReadCircuit(line_->text().toStdString());
  shape_ = std::move(reading.shape);
  lineError_ = reading.error;
  const QString error = shape_ ? QString() : FromCore(lineError_.Words(QtWording()));
  lineWhy_->setText(error);
  described_->setText(shape_ ? FromCore(DescribeCircuit(*shape_, QtWording())) : QString());
  // What the line holds in words, or what is wrong with it, as the focus comes to it.
  line_->setAccessibleDescription(shape_ ? described_->text() : error);
  picture_->setAccessibleName(described_->text());
  DrawPicture();
  for (QPushButton* edit : {series_, parallel_, remove_, setValue_})
    edit->setEnabled(shape_.has_value());
  const bool drawn = drawn_->isChecked();
  values_->setEnabled(!drawn);
  for (QWidget* choice : {static_cast<QWidget*>(level_), static_cast<QWidget*>(round_),
                          static_cast<QWidget*>(newDraw_), static_cast<QWidget*>(given_),
                          static_cast<QWidget*>(unknown_)})
    choice->setEnabled(drawn);
  FillParts();
  FillGivenAndUnknown();
  FillBoxes();
  TellWhy();
}

void OwnCircuitEditor::FillParts() {
  const int selected = SelectedNode();
  const bool hadFocus = parts_->hasFocus();
  parts_->clear();
  if (!shape_) return;
  const CircuitShape& shape = *shape_;
  // Groups come after their children: the tree is built from the whole circuit down.
  const std::function<void(int, QTreeWidgetItem*)> add = [&](int node, QTreeWidgetItem* parent) {
    const CircuitNode& here = shape.nodes[static_cast<std::size_t>(node)];
    auto* item = parent == nullptr ? new QTreeWidgetItem(parts_) : new QTreeWidgetItem(parent);
    const QString symbol = FromCore(NodeSymbol(shape, node));
    QString text = symbol;
    if (here.kind == CircuitNode::Kind::Series)
      text = node == shape.root ? tr("%1: the whole circuit, in series").arg(symbol)
                                : tr("%1: in series").arg(symbol);
    else if (here.kind == CircuitNode::Kind::Parallel)
      text = node == shape.root ? tr("%1: the whole circuit, in parallel").arg(symbol)
                                : tr("%1: in parallel").arg(symbol);
    item->setText(0, text);
    item->setData(0, kNodeRole, node);
    for (const int child : here.children) add(child, item);
  };
  add(shape.root, nullptr);
  parts_->expandAll();
  SelectNode(selected >= 0 && selected < static_cast<int>(shape.nodes.size()) ? selected
                                                                              : shape.root);
  if (hadFocus) parts_->setFocus();
}

int OwnCircuitEditor::SelectedNode() const {
  const QTreeWidgetItem* item = parts_->currentItem();
  return item != nullptr ? item->data(0, kNodeRole).toInt() : -1;
}

void OwnCircuitEditor::SelectNode(int node) {
  for (QTreeWidgetItemIterator at(parts_); *at != nullptr; ++at)
    if ((*at)->data(0, kNodeRole).toInt() == node) {
      parts_->setCurrentItem(*at);
      return;
    }
}

void OwnCircuitEditor::FillGivenAndUnknown() {
  const bool wasFilling = filling_;
  filling_ = true;
  const int given = given_->currentData().isValid() ? given_->currentData().toInt()
                                                    : GivenChoice(GivenKind::SourceVoltage, 0);
  const int unknown = unknown_->currentData().toInt();
  given_->clear();
  unknown_->clear();
  given_->addItem(tr("nothing: the source voltage Vs is given"),
                  GivenChoice(GivenKind::SourceVoltage, 0));
  given_->addItem(tr("the total current IT"), GivenChoice(GivenKind::TotalCurrent, 0));
  unknown_->addItem(tr("none"), 0);
  if (shape_) {
    for (const int k : shape_->Resistors()) {
      given_->addItem(tr("the voltage across R%1, V%1").arg(k),
                      GivenChoice(GivenKind::ResistorVoltage, k));
      given_->addItem(tr("the current through R%1, I%1").arg(k),
                      GivenChoice(GivenKind::ResistorCurrent, k));
      unknown_->addItem(QStringLiteral("R%1").arg(k), k);
    }
  }
  given_->setCurrentIndex(std::max(0, given_->findData(given)));
  unknown_->setCurrentIndex(std::max(0, unknown_->findData(unknown)));
  filling_ = wasFilling;
}

void OwnCircuitEditor::FillBoxes() {
  const bool wasFilling = filling_;
  filling_ = true;
  const int row = boxes_->currentRow();
  boxes_->clear();
  if (shape_) {
    OwnSetting setting;
    setting.shape = *shape_;
    if (std::optional<OwnSetting> whole = Setting()) setting = *whole;
    for (const int quantity : PossibleBoxes(setting)) {
      auto* item =
          new QListWidgetItem(FromCore(ShownSymbol(QuantitySymbol(*shape_, quantity), QtWording()) +
                                       ", " + QuantityName(*shape_, quantity, QtWording())),
                              boxes_);
      item->setData(kChoiceRole, quantity);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      const bool shown =
          std::find(shownBoxes_.begin(), shownBoxes_.end(), KeyOf(quantity)) != shownBoxes_.end();
      item->setCheckState(shown ? Qt::Unchecked : Qt::Checked);
    }
  }
  boxes_->setCurrentRow(std::clamp(row, 0, std::max(0, boxes_->count() - 1)));
  filling_ = wasFilling;
}

// Why the setting makes no problem, beside it; empty when it makes one.
void OwnCircuitEditor::TellWhy() {
  QString why;
  if (const std::optional<OwnSetting> setting = Setting(&why)) {
    const OwnProblemResult made = MakeOwnProblem(*setting);
    why = made.problem ? QString() : FromCore(made.refusal.Words(QtWording()));
  } else if (!shape_) {
    why.clear();  // the line's own fault is told beside the line
  }
  why_->setText(why);
  practise_->setAccessibleDescription(why);
}

void OwnCircuitEditor::LineFinished() {
  // Leaving the line as it was says nothing again.
  if (line_->text() == lineSaid_) return;
  lineSaid_ = line_->text();
  if (!shape_) {
    Say(lineWhy_->text());
  } else {
    Say(described_->text());
  }
}

void OwnCircuitEditor::AddClicked(bool inParallel) {
  if (!shape_) return Say(lineWhy_->text());
  const int resistor = FreeResistor(*shape_);
  const int node = SelectedNode() >= 0 ? SelectedNode() : shape_->root;
  const ShapeEdit edit = resistor == 0 ? ShapeEdit{}
                         : inParallel  ? AddInParallel(*shape_, node, resistor, QtWording())
                                       : AddInSeries(*shape_, node, resistor, QtWording());
  if (!edit.shape) return Say(tr("The circuit has eight resistors, the most it can hold."));
  filling_ = true;
  line_->setText(FromCore(CircuitText(*edit.shape)));
  lineSaid_ = line_->text();
  filling_ = false;
  Refresh();
  SelectNode(shape_->nodeOf[static_cast<std::size_t>(resistor)]);
  Say(FromCore(edit.said));
}

void OwnCircuitEditor::RemoveClicked() {
  if (!shape_) return Say(lineWhy_->text());
  const int node = SelectedNode();
  const CircuitNode* part = node >= 0 ? &shape_->nodes[static_cast<std::size_t>(node)] : nullptr;
  if (part == nullptr || part->kind != CircuitNode::Kind::Resistor)
    return Say(tr("Choose a resistor in the parts list to remove."));
  const ShapeEdit edit = RemoveResistor(*shape_, part->resistor, QtWording());
  if (!edit.shape) return Say(tr("A circuit needs at least two resistors."));
  filling_ = true;
  line_->setText(FromCore(CircuitText(*edit.shape)));
  lineSaid_ = line_->text();
  filling_ = false;
  Refresh();
  SelectNode(shape_->root);
  Say(FromCore(edit.said));
}

// The value typed is put into the values line for the resistor chosen, or for the source when
// the whole circuit is chosen, read by the same rules as the line.
void OwnCircuitEditor::SetValueClicked() {
  if (!shape_) return Say(lineWhy_->text());
  const int node = SelectedNode();
  if (node < 0) return;
  const CircuitNode& part = shape_->nodes[static_cast<std::size_t>(node)];
  if (part.kind != CircuitNode::Kind::Resistor && node != shape_->root)
    return Say(tr("Choose a resistor, or the whole circuit for the source voltage."));
  const std::string name =
      part.kind == CircuitNode::Kind::Resistor ? "R" + std::to_string(part.resistor) : "Vs";
  const ValuesReading one = ReadCircuitValues(name + "=" + value_->text().toStdString());
  if (!one.values) {
    const QString why = FromCore(one.error.Words(QtWording()));
    value_->setAccessibleDescription(why);
    return Say(why);
  }
  value_->setAccessibleDescription(QString());
  ValuesReading all = ReadCircuitValues(values_->text().toStdString());
  CircuitValues values = all.values.value_or(CircuitValues{});
  if (part.kind == CircuitNode::Kind::Resistor) {
    const auto k = static_cast<std::size_t>(part.resistor);
    values.r[k] = one.values->r[k];
    if (values.unknown == part.resistor) values.unknown = 0;
  } else {
    values.vs = one.values->vs;
  }
  filling_ = true;
  typed_->setChecked(true);
  values_->setText(FromCore(CircuitValuesText(values)));
  filling_ = false;
  Refresh();
  SelectNode(node);
  Say(tr("%1 set: %2").arg(QString::fromStdString(name), values_->text()));
}

void OwnCircuitEditor::PractiseClicked() {
  QString why;
  const std::optional<OwnSetting> setting = Setting(&why);
  if (!setting) return Say(why);
  const OwnRefusal refusal = forms_.OpenOwnCircuit(*setting);
  if (refusal.kind != OwnRefusal::Kind::None) {
    why_->setText(FromCore(refusal.Words(QtWording())));
    Say(why_->text());
  }
}

void OwnCircuitEditor::CopyCodeClicked() {
  QString why;
  const std::optional<OwnSetting> setting = Setting(&why);
  if (!setting) return Say(why);
  const QString code = FromCore(CircuitCodeText(*setting));
  if (code.isEmpty())
    return Say(tr("These values need more figures than a code holds: save the circuit as a file."));
  QGuiApplication::clipboard()->setText(code);
  Say(tr("Code copied: %1").arg(code));
}

void OwnCircuitEditor::SetBusy(bool busy) {
  save_->setEnabled(!busy);
  open_->setEnabled(!busy);
}

void OwnCircuitEditor::SaveClicked() {
  QString why;
  const std::optional<OwnSetting> setting = Setting(&why);
  if (!setting) return Say(why);
  const QString file = forms_.Messages().SaveFileName(
      this, tr("Save Circuit"), QStringLiteral("circuit.ohmira"), tr("Ohmira circuits (*.ohmira)"));
  if (file.isEmpty()) return;
  const QByteArray bytes = QByteArray::fromStdString(CircuitFileText(*setting));
  const QByteArray target = QFile::encodeName(file);
  auto outcome = std::make_shared<std::pair<bool, QString>>();
  SetBusy(true);
  // Written on a thread of its own, so the click does not wait on the disk.
  QThread* worker = QThread::create([bytes, target, outcome] {
    QString error;
    outcome->first = ExportFile::Write(
        target, [&bytes](QIODevice& out, QString&) { return out.write(bytes) == bytes.size(); },
        error);
    outcome->second = error;
  });
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  connect(worker, &QThread::finished, this, [this, outcome, file] {
    SetBusy(false);
    const QString said = outcome->first ? tr("Saved the circuit to %1.").arg(file)
                                        : tr("The circuit was not saved: %1").arg(outcome->second);
    why_->setText(said);
    Say(said);
  });
  worker->start();
}

void OwnCircuitEditor::OpenClicked() {
  const QString file =
      forms_.Messages().OpenFileName(this, tr("Open Circuit"), tr("Ohmira circuits (*.ohmira)"));
  if (file.isEmpty()) return;
  const std::string path = QFile::encodeName(file).toStdString();
  auto reading = std::make_shared<OwnSettingReading>();
  SetBusy(true);
  QThread* worker =
      QThread::create([path, reading] { *reading = LoadCircuitFile(path, QtWording()); });
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  connect(worker, &QThread::finished, this, [this, reading] {
    SetBusy(false);
    if (!reading->setting) {
      why_->setText(FromCore(reading->error));
      return Say(FromCore(reading->error));
    }
    Give(*reading->setting);
    Say(tr("Opened: %1").arg(described_->text()));
  });
  worker->start();
}

void OwnCircuitEditor::Give(const OwnSetting& setting) {
  filling_ = true;
  line_->setText(FromCore(CircuitText(setting.shape)));
  lineSaid_ = line_->text();
  shape_ = setting.shape;
  if (setting.typed) {
    typed_->setChecked(true);
    values_->setText(FromCore(CircuitValuesText(*setting.typed)));
  } else {
    drawn_->setChecked(true);
    values_->clear();
    level_->setCurrentIndex(std::max(0, level_->findData(static_cast<int>(setting.level))));
    round_->setChecked(setting.roundAnswers);
    seed_ = setting.seed;
  }
  FillGivenAndUnknown();
  if (!setting.typed) {
    given_->setCurrentIndex(
        std::max(0, given_->findData(GivenChoice(setting.given, setting.givenResistor))));
    unknown_->setCurrentIndex(std::max(0, unknown_->findData(setting.unknown)));
  }
  shownBoxes_.clear();
  for (const int quantity : setting.shownBoxes) shownBoxes_.push_back(KeyOf(quantity));
  filling_ = false;
  Refresh();
}

}  // namespace ohmira
