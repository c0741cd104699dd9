// Answers the private scheme's requests from the embedded asset table.
#pragma once

#include "host/app/asset_table.h"
#include "host/platform/platform.h"

namespace brambix::host {

SchemeResponse serveAsset(const AssetTable& table, const SchemeRequest& request);

}  // namespace brambix::host
