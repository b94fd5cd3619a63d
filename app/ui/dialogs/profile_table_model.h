#pragma once
// The rows of the connection-profile dialog's profile table for a tree view: four read-only
// text columns (designation, height, width, thickness) over the rows of the choice.

#include <QAbstractTableModel>
#include <QStringList>

#include "app/dialogs/connection_profile_choice.h"

namespace app {

class ProfileTableModel : public QAbstractTableModel {
 public:
  // The choice is borrowed and must outlive the model.
  ProfileTableModel(const ConnectionProfileChoice& Choice, QStringList Headers, QObject* parent);

  // Shows the choice's rows anew; call after every family change.
  void Reload();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const ConnectionProfileChoice& FChoice;
  QStringList FHeaders;
};

}  // namespace app
