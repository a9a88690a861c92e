// The program each layer's link check builds (cmake/RavenmarkLayers.cmake): the layer's whole
// archive, linked against only the layers below it, with this main.
int main() {
    return 0;
}
