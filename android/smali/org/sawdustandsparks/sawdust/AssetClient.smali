# The page's requests, answered from the APK's assets.
.class final Lorg/sawdustandsparks/sawdust/AssetClient;
.super Landroid/webkit/WebViewClient;

.field private final assets:Landroid/content/res/AssetManager;

.method constructor <init>(Landroid/content/res/AssetManager;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/WebViewClient;-><init>()V
    iput-object p1, p0, Lorg/sawdustandsparks/sawdust/AssetClient;->assets:Landroid/content/res/AssetManager;
    return-void
.end method

.method public shouldInterceptRequest(Landroid/webkit/WebView;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 4
    iget-object v0, p0, Lorg/sawdustandsparks/sawdust/AssetClient;->assets:Landroid/content/res/AssetManager;
    invoke-static {v0, p2}, Lorg/sawdustandsparks/sawdust/AssetServer;->respond(Landroid/content/res/AssetManager;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method
