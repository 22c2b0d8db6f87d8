// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "engine/own_circuit.h"
#include "exercises/own_schematic.h"
#include "shell/form_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace ohmira {

class SchematicBox;

// The teacher's own circuit: typed in one line or built part by part with the buttons, given
// values or a level to draw from, what is given in place of the source, a resistance to find and
// the boxes asked; then practised, copied as a code, or saved and opened as a circuit file. Every
// action is said, and a line or a setting that makes no problem says why beside it and aloud.
class OwnCircuitEditor final : public FormWindow {
  Q_OBJECT

 public:
  explicit OwnCircuitEditor(Forms& forms);
  ~OwnCircuitEditor() override;

  // The setting as the controls hold it; none while the line or the values do not read, with
  // `why` then saying what is wrong.
  std::optional<OwnSetting> Setting(QString* why = nullptr) const;
  // Puts a setting into the controls, as opening a circuit file does.
  void Give(const OwnSetting& setting);

 protected:
  void Retranslate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Say(const QString& text);
  // How the values line is written, for its tooltip and a screen reader.
  static QString ValuesHelp();
  // Reads the line again and brings the parts, the choices, the boxes and the reason up to date.
  void Refresh();
  void FillParts();
  void FillGivenAndUnknown();
  void FillBoxes();
  void TellWhy();
  int SelectedNode() const;
  void SelectNode(int node);
  void LineFinished();
  void AddClicked(bool inParallel);
  void RemoveClicked();
  void SetValueClicked();
  void PractiseClicked();
  void CopyCodeClicked();
  void SaveClicked();
  void OpenClicked();
  void SetBusy(bool busy);
  // The circuit drawn as large as its box holds, up to twice its size.
  void DrawPicture();
  void FitPicture();

  // A quantity kept across edits of the shape: the resistor it belongs to (0 for the whole
  // circuit) and its kind.
  using BoxKey = std::pair<int, QuantityKind>;
  BoxKey KeyOf(int quantity) const;

  std::optional<CircuitShape> shape_;  // the line's, while it reads
  CircuitError lineError_;
  std::vector<BoxKey> shownBoxes_;  // the boxes shown with their values rather than asked
  std::uint32_t seed_ = 0;
  bool filling_ = false;
  QString lineSaid_, valuesSaid_;  // the texts last said on leaving their lines  // the controls
                                   // are being filled, not changed by the teacher

  QLineEdit* line_ = nullptr;
  QLabel* lineWhy_ = nullptr;
  QLabel* described_ = nullptr;
  QTreeWidget* parts_ = nullptr;
  QPushButton* series_ = nullptr;
  QPushButton* parallel_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLineEdit* value_ = nullptr;
  QPushButton* setValue_ = nullptr;
  SchematicBox* picture_ = nullptr;
  OwnDrawing drawing_;
  QRadioButton* typed_ = nullptr;
  QLineEdit* values_ = nullptr;
  QRadioButton* drawn_ = nullptr;
  QComboBox* level_ = nullptr;
  QCheckBox* round_ = nullptr;
  QPushButton* newDraw_ = nullptr;
  QComboBox* given_ = nullptr;
  QComboBox* unknown_ = nullptr;
  QListWidget* boxes_ = nullptr;
  QLabel* why_ = nullptr;
  QPushButton* practise_ = nullptr;
  QPushButton* copyCode_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace ohmira
