# The service worker's requests, answered from the APK's assets as the page's are.
.class final Lorg/sawdustandsparks/sawdust/WorkerClient;
.super Landroid/webkit/ServiceWorkerClient;

.field private final assets:Landroid/content/res/AssetManager;

.method constructor <init>(Landroid/content/res/AssetManager;)V
    .registers 2
    invoke-direct {p0}, Landroid/webkit/ServiceWorkerClient;-><init>()V
    iput-object p1, p0, Lorg/sawdustandsparks/sawdust/WorkerClient;->assets:Landroid/content/res/AssetManager;
    return-void
.end method

.method public shouldInterceptRequest(Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    .registers 3
    iget-object v0, p0, Lorg/sawdustandsparks/sawdust/WorkerClient;->assets:Landroid/content/res/AssetManager;
    invoke-static {v0, p1}, Lorg/sawdustandsparks/sawdust/AssetServer;->respond(Landroid/content/res/AssetManager;Landroid/webkit/WebResourceRequest;)Landroid/webkit/WebResourceResponse;
    move-result-object v0
    return-object v0
.end method
