#include "client/clientstartup.h"

int main(int argc, char** argv)
{
    return marok::client::runClient(argc, argv);
}
