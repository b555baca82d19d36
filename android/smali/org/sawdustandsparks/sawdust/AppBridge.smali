# What the page may ask of the app: to close once the game has quit, as a native game would.
.class final Lorg/sawdustandsparks/sawdust/AppBridge;
.super Ljava/lang/Object;

.field private final activity:Landroid/app/Activity;

.method constructor <init>(Landroid/app/Activity;)V
    .registers 2
    invoke-direct {p0}, Ljava/lang/Object;-><init>()V
    iput-object p1, p0, Lorg/sawdustandsparks/sawdust/AppBridge;->activity:Landroid/app/Activity;
    return-void
.end method

.method public quit()V
    .registers 2
    .annotation runtime Landroid/webkit/JavascriptInterface;
    .end annotation
    iget-object v0, p0, Lorg/sawdustandsparks/sawdust/AppBridge;->activity:Landroid/app/Activity;
    invoke-virtual {v0}, Landroid/app/Activity;->finish()V
    return-void
.end method
