#pragma once
// The error codes the host's advertising service reports, and their texts for the diagnostic log.

#include <string>

namespace roadlet {

class TarvoAdError {
public:
    static constexpr int NETWORK_ERROR_CODE = 1000;
    static constexpr int NO_FILL_ERROR_CODE = 1001;
    static constexpr int LOAD_TOO_FREQUENTLY_ERROR_CODE = 1002;
    static constexpr int IMPRESSION_LIMIT_ERROR_CODE = 1003;
    static constexpr int SERVER_ERROR_CODE = 2000;
    static constexpr int INTERNAL_ERROR_CODE = 2001;
    static constexpr int TIME_OUT_CODE = 3000;
    static constexpr int UNKNOW_ERROR_CODE = 3001;

    // The text of a known code; any other code reads "超出错误列表 " and the code.
    static std::string GetErrorCode(int code);
};

} // namespace roadlet
